// SPDX-License-Identifier: GPL-3.0-or-later
#include "CropSizeDlg.h"

#include "framework/CommandIds.h"
#include "framework/CommandTable.h"

#include <QComboBox>
#include <QLabel>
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
    AddControl<QLabel>(-1, {7, 9, 40, 8}, tr("Shape:"));
    m_pShape = AddControl<QComboBox>(IDC_SHAPE, {50, 7, 70, 60});
    for (const MenuItem& item : CropShapeItems())
        m_pShape->addItem(MenuText(item.strCaption).remove(QStringLiteral("...")));
    m_pShape->setAccessibleName(tr("Shape"));
    m_pRatioWidth = AddControl<QSpinBox>(IDC_RATIO_WIDTH, {126, 7, 32, 13});
    AddControl<QLabel>(-1, {161, 9, 4, 8}, QStringLiteral(":"));
    m_pRatioHeight = AddControl<QSpinBox>(IDC_RATIO_HEIGHT, {166, 7, 32, 13});
    m_pRatioWidth->setAccessibleName(tr("Ratio width"));
    m_pRatioHeight->setAccessibleName(tr("Ratio height"));
    AddControl<QLabel>(-1, {7, 29, 40, 8}, tr("Left:"));
    m_pX = AddControl<QSpinBox>(IDC_LEFT, {50, 27, 46, 13});
    AddControl<QLabel>(-1, {104, 29, 40, 8}, tr("Top:"));
    m_pY = AddControl<QSpinBox>(IDC_TOP, {152, 27, 46, 13});
    AddControl<QLabel>(-1, {7, 47, 40, 8}, tr("Width:"));
    m_pWidth = AddControl<QSpinBox>(IDC_WIDTH, {50, 45, 46, 13});
    AddControl<QLabel>(-1, {104, 47, 40, 8}, tr("Height:"));
    m_pHeight = AddControl<QSpinBox>(IDC_HEIGHT, {152, 45, 46, 13});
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
    if (m_bCustom) {
        // Custom was chosen to type its ratio: the frame takes the offered one at once.
        FitNumbersToShape();
        m_pRatioWidth->setFocus();
        m_pRatioWidth->selectAll();
    }
    return true;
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
    const double aspect = CropAspect(ChosenShape(), m_sizePicture, m_bShapeTurned);
    const CRect rc(m_pX->value(), m_pY->value(), m_pX->value() + m_pWidth->value(), m_pY->value() + m_pHeight->value());
    const CRect fitted = FitAspect(rc, aspect);
    m_pX->setValue(fitted.left);
    m_pY->setValue(fitted.top);
    m_pWidth->setValue(fitted.Width());
    m_pHeight->setValue(fitted.Height());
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
