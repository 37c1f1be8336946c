// SPDX-License-Identifier: GPL-3.0-or-later
#include "RotateDlg.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

namespace {

enum { IDC_SLIDER = 1023, IDC_LEVEL = 1024, IDC_PREVIEW = 1025, IDC_LEVEL_BY_LINE = 1026 };

constexpr int kMiddle = 10;  // the slider position of 0 degrees

}  // namespace

CRotateDlg::CRotateDlg(QWidget* pParent) : CDialog(pParent, tr("Rotate Picture"), 186, 98)
{
    AddControl<QPushButton>(IDOK, {77, 77, 50, 14}, tr("OK"))->setDefault(true);
    AddControl<QPushButton>(IDCANCEL, {129, 77, 50, 14}, tr("Cancel"));
    // Instead of the slider: a line drawn on the picture gives the angle.
    auto* pLine = AddControl<QPushButton>(IDC_LEVEL_BY_LINE, {7, 77, 66, 14}, tr("Level by a Line"));
    pLine->setToolTip(tr("Drag along a line in the picture that should be level or upright"));
    connect(pLine, &QPushButton::clicked, this, [this] {
        m_bLevelByLine = true;
        EndDialog(IDOK);
    });
    m_pSlider = AddControl<QSlider>(IDC_SLIDER, {147, 16, 25, 57}, Qt::Vertical);
    m_pSlider->setAccessibleName(tr("Angle"));
    // Position 0 at the top; Up and Page Up move towards it, as the thumb shows.
    m_pSlider->setInvertedAppearance(true);
    m_pSlider->setInvertedControls(true);
    m_pSlider->setTickPosition(QSlider::TicksLeft);
    m_pSlider->setFocusPolicy(Qt::StrongFocus);
    // The level reference and the preview area only mark where the dialog paints the black
    // level line and the red tilt line over it.
    AddControl<QFrame>(IDC_LEVEL, {15, 46, 102, 1})->hide();
    AddControl<QFrame>(IDC_PREVIEW, {15, 24, 104, 44})->hide();
    AddControl<QLabel>(-1, {7, 7, 125, 17}, tr("Use the slider on the right to orient the top edge of the picture."))
        ->setObjectName("staticHint");

    connect(m_pSlider, &QSlider::valueChanged, this, &CRotateDlg::OnVScroll);
}

bool CRotateDlg::OnInitDialog()
{
    const QRect preview = GetDlgItem(IDC_PREVIEW)->geometry();
    m_rcPreview = CRect(preview.left(), preview.top(), preview.left() + preview.width(),
                        preview.top() + preview.height());
    // An angle outside -10..+10 shows at the nearer end, as the slider does.
    m_nPos = std::clamp(kMiddle - m_nAngle, 0, 2 * kMiddle);
    m_pSlider->setRange(0, 2 * kMiddle);
    m_pSlider->setTickInterval(5);
    m_pSlider->setPageStep(5);  // Page Up and Page Down go from tick to tick
    m_pSlider->setValue(m_nPos);
    return CDialog::OnInitDialog();
}

void CRotateDlg::OnOK()
{
    m_nAngle = kMiddle - m_nPos;
    CDialog::OnOK();
}

void CRotateDlg::OnVScroll()
{
    m_nPos = m_pSlider->value();
    update(m_rcPreview.left, m_rcPreview.top, m_rcPreview.Width(), m_rcPreview.Height());
}

void CRotateDlg::paintEvent(QPaintEvent*)
{
    // The level line is one pixel high at its control's top; the red line turns about that
    // row and lies over it at 0 degrees. Both ends stay inside the preview area, which is what
    // a slider move repaints (its right and bottom are exclusive).
    QPainter painter(this);
    const QRect level = GetDlgItem(IDC_LEVEL)->geometry();
    const int mid = level.top();
    painter.fillRect(level.left(), mid, level.width(), 1, Qt::black);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    const int end = std::clamp(mid + (m_nPos - kMiddle) * m_rcPreview.Height() / 20, m_rcPreview.top,
                               m_rcPreview.bottom - 1);
    painter.drawLine(m_rcPreview.left, mid, m_rcPreview.right - 1, end);
}
