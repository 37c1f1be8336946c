// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogLayout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace {

// Checks the geometry of a dialog's controls and describes each problem in a line of text.
// LayoutFaults compares every control with the dialog's rectangle, with the controls after it
// through OverlapFault, and with its own text through FitFault. The helpers return an empty string
// for no fault, which is what the caller tests. Only direct children are checked, so their
// positions share the dialog's coordinates.
QString NameOf(const QWidget* pControl)
{
    QString text;
    if (auto* pLabel = qobject_cast<const QLabel*>(pControl))
        text = pLabel->text();
    else if (auto* pButton = qobject_cast<const QAbstractButton*>(pControl))
        text = pButton->text();
    else if (auto* pGroup = qobject_cast<const QGroupBox*>(pControl))
        text = pGroup->title();
    const QString name = pControl->objectName().isEmpty() ? pControl->metaObject()->className() : pControl->objectName();
    // A control named ok with the text Save is shown as ok "Save"; long texts are cut to 30
    // characters.
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text.left(30));
}

QString Describe(const QRect& rc)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(rc.x()).arg(rc.y()).arg(rc.width()).arg(rc.height());
}

// The area a group box leaves to the controls it frames, below its title and inside its frame.
QRect InsideOf(const QGroupBox* pGroup)
{
    // contentsRect is in the group's own coordinates, while its siblings are placed in the
    // parent's. A group at (10,20) whose contents start at (5,18) leaves an area starting at
    // (15,38).
    return pGroup->contentsRect().translated(pGroup->pos());
}

QString OverlapFault(const QWidget* pFirst, const QWidget* pSecond)
{
    const QRect first = pFirst->geometry();
    const QRect second = pSecond->geometry();
    // Controls that only touch pass: one at x 0 with width 10 covers 0 to 9, and its neighbour may
    // start at 10.
    if (!first.intersects(second))
        return {};
    auto* pGroupFirst = qobject_cast<const QGroupBox*>(pFirst);
    auto* pGroupSecond = qobject_cast<const QGroupBox*>(pSecond);
    // A framed control is a sibling of its group box, so lying wholly inside is allowed, while
    // reaching into the title or frame is not. Two group boxes that intersect are reported even
    // when one lies inside the other.
    if (pGroupFirst && !pGroupSecond && InsideOf(pGroupFirst).contains(second))
        return {};
    if (pGroupSecond && !pGroupFirst && InsideOf(pGroupSecond).contains(first))
        return {};
    // A group box is described by the area it leaves inside.
    return QStringLiteral("%1 %2 overlaps %3 %4")
        .arg(NameOf(pFirst), Describe(pGroupFirst ? InsideOf(pGroupFirst) : first), NameOf(pSecond),
             Describe(pGroupSecond ? InsideOf(pGroupSecond) : second));
}

QString TooSmall(const QWidget* pControl, QSize needed, QSize room)
{
    // An exact fit passes; needing 60x15 in a room of 60x14 is a fault.
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1 needs %2x%3 and has %4x%5")
        .arg(NameOf(pControl))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Whether the control's text fits it, measured with the control's font.
QString FitFault(const QWidget* pControl)
{
    if (auto* pLabel = qobject_cast<const QLabel*>(pControl)) {
        if (pLabel->text().isEmpty())
            return {};
        const QRect room = pLabel->contentsRect();
        // With word wrap the text is broken at the room's width, so too much text shows up as
        // extra height; without it, as extra width.
        const int flags = int(pLabel->alignment()) | (pLabel->wordWrap() ? Qt::TextWordWrap : 0);
        return TooSmall(pLabel, pLabel->fontMetrics().boundingRect(room, flags, pLabel->text()).size(), room.size());
    }
    if (auto* pButton = qobject_cast<const QPushButton*>(pControl)) {
        QStyleOptionButton option;
        option.initFrom(pButton);
        option.text = pButton->text();
        const QRect room = pButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, pButton);
        // TextShowMnemonic keeps the marker out of the measurement: "&Save" is measured as "Save".
        return TooSmall(pButton, pButton->fontMetrics().size(Qt::TextShowMnemonic, pButton->text()), room.size());
    }
    // Check boxes, radio buttons and combo boxes say themselves what their text and marks need.
    if (qobject_cast<const QCheckBox*>(pControl) || qobject_cast<const QRadioButton*>(pControl)
        || qobject_cast<const QComboBox*>(pControl))
        return TooSmall(pControl, pControl->sizeHint(), pControl->size());
    if (auto* pEdit = qobject_cast<const QLineEdit*>(pControl)) {
        // A line of text in the frame; a read-only edit shows its whole value, an editable one scrolls.
        QSize needed(0, pEdit->minimumSizeHint().height());
        // For an editable edit the needed width stays 0, so only its height can be at fault.
        if (pEdit->isReadOnly()) {
            const int frame = pEdit->hasFrame() ? pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            const QMargins margins = pEdit->textMargins();
            needed.setWidth(pEdit->fontMetrics().horizontalAdvance(pEdit->text()) + 4 + 2 * frame + margins.left()
                            + margins.right());
        }
        return TooSmall(pEdit, needed, pEdit->size());
    }
    // Other kinds of control, group boxes among them, are not measured.
    return {};
}

}  // namespace

QStringList LayoutFaults(const QWidget& dialog)
{
    QList<const QWidget*> controls;
    // isVisibleTo also holds before the dialog is shown, and leaves out controls that were hidden
    // explicitly.
    for (const QWidget* pControl : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (pControl->isVisibleTo(&dialog))
            controls.append(pControl);

    QStringList faults;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* pControl = controls[i];
        if (!dialog.rect().contains(pControl->geometry()))
            faults << QStringLiteral("%1 %2 leaves the dialog").arg(NameOf(pControl), Describe(pControl->geometry()));
        // Starting after i reports each pair once and never compares a control with itself.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (const QString fault = OverlapFault(pControl, controls[j]); !fault.isEmpty())
                faults << fault;
        if (const QString fault = FitFault(pControl); !fault.isEmpty())
            faults << fault;
    }
    return faults;
}
