// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialog.h"

#include "DataExchange.h"
#include "Font.h"
#include "SpinButton.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

namespace {

// Whether a control shows no text of its own that a screen reader could read as its name.
bool ShowsNoName(const QWidget* pControl)
{
    return qobject_cast<const QLineEdit*>(pControl) || qobject_cast<const QComboBox*>(pControl) ||
           qobject_cast<const QAbstractSpinBox*>(pControl) || qobject_cast<const QAbstractSlider*>(pControl);
}

// A label's text as a control's name: without mnemonic marks and the closing colon.
QString NameOfLabel(QString text)
{
    text.remove('&');
    if (text.endsWith(':'))
        text.chop(1);
    return text.trimmed();
}

// Rounded a * b / c, as the classic conversion computes it.
int MulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    return static_cast<int>((product + (product >= 0 ? c / 2 : -c / 2)) / c);
}

// The average character width of the classic platform: the width of the 52 letters, halved
// and rounded; the height is the font's cell height.
QSize AverageCharSize(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

QString KindOf(const QWidget* pControl)
{
    if (qobject_cast<const QLineEdit*>(pControl))
        return "edit";
    if (qobject_cast<const QComboBox*>(pControl))
        return "combo";
    if (qobject_cast<const QPushButton*>(pControl))
        return "button";
    if (qobject_cast<const QAbstractButton*>(pControl))
        return "check";
    if (qobject_cast<const QSlider*>(pControl))
        return "slider";
    if (qobject_cast<const CSpinButtonCtrl*>(pControl))
        return "spin";
    if (qobject_cast<const QFrame*>(pControl))
        return "static";
    return "control";
}

}  // namespace

CDialog::CDialog(QWidget* pParent, const QString& caption, int cx, int cy, int nPointSize)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setFont(DesktopFont(nPointSize));
    m_baseUnits = AverageCharSize(font());
    setWindowTitle(caption);
    setFixedSize(MapDialogRect(QRect(0, 0, cx, cy)).size());
}

QRect CDialog::MapDialogRect(const QRect& rcUnits) const
{
    return QRect(MulDiv(rcUnits.x(), m_baseUnits.width(), 4), MulDiv(rcUnits.y(), m_baseUnits.height(), 8),
                 MulDiv(rcUnits.width(), m_baseUnits.width(), 4), MulDiv(rcUnits.height(), m_baseUnits.height(), 8));
}

void CDialog::PlaceControl(QWidget* pControl, int nID, const QRect& rcUnits)
{
    QRect rc = MapDialogRect(rcUnits);
    // A drop-down list's height in a template includes its open list; closed it is one line.
    if (qobject_cast<QComboBox*>(pControl))
        rc.setHeight(std::min(rc.height(), pControl->sizeHint().height()));
    // A check box's line in a template is as high as its text; the box and its focus frame
    // need a little more, so the line grows evenly above and below.
    if (qobject_cast<QCheckBox*>(pControl) || qobject_cast<QRadioButton*>(pControl)) {
        const int grow = pControl->sizeHint().height() - rc.height();
        if (grow > 0)
            rc.adjust(0, -grow / 2, 0, grow - grow / 2);
    }
    pControl->setGeometry(rc);
    if (nID != -1)
        m_controls.insert(nID, pControl);
    if (pControl->objectName().isEmpty()) {
        if (nID == IDOK)
            pControl->setObjectName("IDOK");
        else if (nID == IDCANCEL)
            pControl->setObjectName("IDCANCEL");
        else if (nID != -1)
            pControl->setObjectName(KindOf(pControl) + QString::number(nID));
    }
    if (auto* pLabel = qobject_cast<QLabel*>(pControl)) {
        // Static text wraps at word boundaries and starts at the top left.
        pLabel->setWordWrap(true);
        pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (auto* pButton = qobject_cast<QPushButton*>(pControl)) {
        if (nID == IDOK)
            connect(pButton, &QPushButton::clicked, this, &CDialog::accept);
        else if (nID == IDCANCEL)
            connect(pButton, &QPushButton::clicked, this, &CDialog::reject);
    }
    // A group box only frames the controls that follow it; it stays behind them.
    if (qobject_cast<QGroupBox*>(pControl))
        pControl->lower();
}

int CDialog::DoModal()
{
    NameControlsByTheirLabels();
    if (OnInitDialog()) {
        // The focus goes to the first control of the tab order, with an edit's text selected.
        QWidget* pFirst = nextInFocusChain();
        while (pFirst != this && !(pFirst->focusPolicy() & Qt::TabFocus))
            pFirst = pFirst->nextInFocusChain();
        if (pFirst != this) {
            pFirst->setFocus(Qt::TabFocusReason);
            if (auto* pEdit = qobject_cast<QLineEdit*>(pFirst))
                pEdit->selectAll();
        }
    }
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CDialog::NameControlsByTheirLabels()
{
    const QList<QLabel*> labels = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const QList<QGroupBox*> groups = findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    for (QWidget* pControl : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!ShowsNoName(pControl) || !pControl->accessibleName().isEmpty())
            continue;
        const QRect rc = pControl->geometry();
        QLabel* pLabel = nullptr;
        for (QLabel* pCandidate : labels) {
            const QRect rcLabel = pCandidate->geometry();
            const bool bOnItsLine = rcLabel.top() <= rc.bottom() && rcLabel.bottom() >= rc.top();
            if (bOnItsLine && rcLabel.right() < rc.left() && !pCandidate->text().isEmpty() &&
                (!pLabel || rcLabel.right() > pLabel->geometry().right()))
                pLabel = pCandidate;
        }
        if (pLabel) {
            pLabel->setBuddy(pControl);
            pControl->setAccessibleName(NameOfLabel(pLabel->text()));
            continue;
        }
        const auto group = std::find_if(groups.begin(), groups.end(), [&](QGroupBox* pGroup) { return pGroup->geometry().contains(rc); });
        if (group != groups.end())
            pControl->setAccessibleName(NameOfLabel((*group)->title()));
    }
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CDialog::EndDialog(int nResult)
{
    done(nResult == IDOK ? QDialog::Accepted : QDialog::Rejected);
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::SetDlgItemText(int nID, const QString& text)
{
    QWidget* pControl = GetDlgItem(nID);
    if (auto* pLabel = qobject_cast<QLabel*>(pControl))
        pLabel->setText(text);
    else if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        pEdit->setText(text);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(pControl))
        pButton->setText(text);
}
