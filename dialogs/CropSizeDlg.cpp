// SPDX-License-Identifier: GPL-3.0-or-later
#include "CropSizeDlg.h"

#include "framework/CommandIds.h"
#include "framework/CommandTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace {

enum {
    IDC_SHAPE = 1100,
    IDC_RATIO_WIDTH = 1101,
    IDC_RATIO_HEIGHT = 1102,
    IDC_LEFT = 1103,
    IDC_TOP = 1104,
    IDC_WIDTH = 1105,
    IDC_HEIGHT = 1106,
    IDC_PICTURE_SIZE = 1107,
};

// The listed shapes, in the list's order; Custom comes last.
const CropShape kListed[] = {
    {}, {CropShape::original}, {CropShape::ratio, 1, 1}, {CropShape::ratio, 4, 5},
    {CropShape::ratio, 3, 2}, {CropShape::ratio, 4, 3}, {CropShape::ratio, 16, 9},
};
constexpr int kCustom = int(std::size(kListed));

}  // namespace

CCropSizeDlg::CCropSizeDlg(QWidget* pParent) : CDialog(pParent, tr("Crop Size"), 204, 104)
{
    // Each number beside its label, which names it for the keyboard and screen readers.
    const auto addSpin = [this](int nID, const QRect& rcSpin, const QString& name) {
        auto* pSpin = AddControl<QSpinBox>(nID, rcSpin);
        pSpin->setObjectName(QStringLiteral("spin%1").arg(nID));
        pSpin->setAccessibleName(name);
        pSpin->findChild<QLineEdit*>()->setAccessibleName(name);  // the part that takes the focus
        return pSpin;
    };
    const auto addNumber = [this, addSpin](int nID, const QRect& rcLabel, const QString& label, const QRect& rcSpin) {
        QSpinBox* pSpin = addSpin(nID, rcSpin, QString(label).remove(QLatin1Char(':')));
        AddControl<QLabel>(-1, rcLabel, label)->setBuddy(pSpin);
        // Numbers the user sets are what a shape is fitted into.
        connect(pSpin, &QSpinBox::valueChanged, this, [this] {
            if (!m_bFitting)
                m_rcTyped = Numbers();
        });
        return pSpin;
    };
    m_pShape = AddControl<QComboBox>(IDC_SHAPE, {50, 7, 70, 60});
    AddControl<QLabel>(-1, {7, 9, 40, 8}, tr("Shape:"))->setBuddy(m_pShape);
    for (const MenuItem& item : CropShapeItems())
        m_pShape->addItem(MenuText(item.strCaption).remove(QStringLiteral("...")));
    m_pRatioWidth = addSpin(IDC_RATIO_WIDTH, {126, 7, 32, 13}, tr("Ratio width"));
    AddControl<QLabel>(-1, {161, 9, 4, 8}, QStringLiteral(":"));
    m_pRatioHeight = addSpin(IDC_RATIO_HEIGHT, {166, 7, 32, 13}, tr("Ratio height"));
    m_pX = addNumber(IDC_LEFT, {7, 29, 40, 8}, tr("Left:"), {50, 27, 46, 13});
    m_pY = addNumber(IDC_TOP, {104, 29, 40, 8}, tr("Top:"), {152, 27, 46, 13});
    m_pWidth = addNumber(IDC_WIDTH, {7, 47, 40, 8}, tr("Width:"), {50, 45, 46, 13});
    m_pHeight = addNumber(IDC_HEIGHT, {104, 47, 40, 8}, tr("Height:"), {152, 45, 46, 13});
    AddControl<QLabel>(IDC_PICTURE_SIZE, {7, 65, 190, 8});
    AddControl<QPushButton>(IDOK, {94, 83, 50, 14}, tr("OK"))->setDefault(true);
    AddControl<QPushButton>(IDCANCEL, {148, 83, 50, 14}, tr("Cancel"));

    for (QSpinBox* pRatio : {m_pRatioWidth, m_pRatioHeight})
        pRatio->setRange(1, 1000);
    connect(m_pShape, &QComboBox::currentIndexChanged, this, &CCropSizeDlg::FitNumbersToShape);
    for (QSpinBox* pRatio : {m_pRatioWidth, m_pRatioHeight})
        connect(pRatio, &QSpinBox::valueChanged, this, &CCropSizeDlg::FitNumbersToShape);
}

bool CCropSizeDlg::OnInitDialog()
{
    const QSize picture = m_sizePicture;
    //: %1 x %2 is the full picture's width and height.
    GetDlgItem<QLabel>(IDC_PICTURE_SIZE)->setText(tr("In pixels of the picture, which is %1 x %2.").arg(picture.width()).arg(picture.height()));
    m_pX->setRange(0, std::max(0, picture.width() - 1));
    m_pY->setRange(0, std::max(0, picture.height() - 1));
    m_pWidth->setRange(1, std::max(1, picture.width()));
    m_pHeight->setRange(1, std::max(1, picture.height()));
    m_pX->setValue(m_nX);
    m_pY->setValue(m_nY);
    m_pWidth->setValue(m_nWidth);
    m_pHeight->setValue(m_nHeight);
    m_rcTyped = Numbers();

    // The numbers come as they are: only a change of shape here fits them.
    const QSignalBlocker blockShape(m_pShape);
    const QSignalBlocker blockWidth(m_pRatioWidth);
    const QSignalBlocker blockHeight(m_pRatioHeight);
    const auto* pListed = std::find(std::begin(kListed), std::end(kListed), m_shape);
    m_pShape->setCurrentIndex(m_bCustom || pListed == std::end(kListed) ? kCustom : int(pListed - std::begin(kListed)));
    const bool bRatio = m_shape.kind == CropShape::ratio;
    m_pRatioWidth->setValue(bRatio ? m_shape.nWidth : 5);
    m_pRatioHeight->setValue(bRatio ? m_shape.nHeight : 4);
    m_pRatioWidth->setEnabled(m_pShape->currentIndex() == kCustom);
    m_pRatioHeight->setEnabled(m_pShape->currentIndex() == kCustom);
    CDialog::OnInitDialog();
    if (!m_bCustom)
        return true;  // the focus goes to the first control
    // Custom was chosen to type its ratio: the frame takes the offered one at once, and the
    // focus waits in the ratio.
    FitNumbersToShape();
    m_pRatioWidth->setFocus();
    m_pRatioWidth->selectAll();
    return false;
}

CropShape CCropSizeDlg::ChosenShape() const
{
    const int nIndex = m_pShape->currentIndex();
    if (nIndex >= 0 && nIndex < kCustom)
        return kListed[nIndex];
    return {CropShape::ratio, m_pRatioWidth->value(), m_pRatioHeight->value()};
}

void CCropSizeDlg::FitNumbersToShape()
{
    const bool bCustom = m_pShape->currentIndex() == kCustom;
    m_pRatioWidth->setEnabled(bCustom);
    m_pRatioHeight->setEnabled(bCustom);
    // Always from the numbers as the user left them, so that a ratio typed digit by digit
    // does not shrink the frame at each step.
    const double aspect = CropAspect(ChosenShape(), m_sizePicture, m_bShapeTurned);
    const CRect fitted = FitAspect(m_rcTyped, aspect);
    m_bFitting = true;
    m_pX->setValue(fitted.left);
    m_pY->setValue(fitted.top);
    m_pWidth->setValue(fitted.Width());
    m_pHeight->setValue(fitted.Height());
    m_bFitting = false;
}

CRect CCropSizeDlg::Numbers() const
{
    return CRect(m_pX->value(), m_pY->value(), m_pX->value() + m_pWidth->value(), m_pY->value() + m_pHeight->value());
}

void CCropSizeDlg::OnOK()
{
    m_shape = ChosenShape();
    m_nX = m_pX->value();
    m_nY = m_pY->value();
    // Within the picture from the frame's corner.
    m_nWidth = std::min(m_pWidth->value(), m_sizePicture.width() - m_nX);
    m_nHeight = std::min(m_pHeight->value(), m_sizePicture.height() - m_nY);
    CDialog::OnOK();
}
