// SPDX-License-Identifier: GPL-3.0-or-later
#include "SizeDlg.h"

#include "framework/DataExchange.h"
#include "framework/SpinButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

// Edits a maximum width and height that exist in three forms: text in the edits, arrow positions,
// and the stored tenths in m_nWidth and m_nHeight. FormatPosition and PositionOf convert between
// text and position by the unit selected in the list at that moment. A change of unit overwrites
// both edits with that unit's presets, so opening the dialog applies the presets first and the
// caller's values after them. OK turns the edited numbers back into tenths.
enum { IDC_UNITS = 1010, IDC_MAX_HEIGHT = 1011, IDC_MAX_WIDTH = 1012, IDC_SPIN_HEIGHT = 1013, IDC_SPIN_WIDTH = 1014 };

// Arrow range and start positions of a unit: tenths for inches and centimeters, whole pixels.
struct UnitPresets {
    int nLower;
    int nUpper;
    int nWidth;
    int nHeight;
};

UnitPresets PresetsOf(SizeUnits nUnits)
{
    switch (nUnits) {
    // In tenths: the arrows run from 0.5 to 10.0 inches and start at 6.0 wide by 4.0 high. The
    // pixel row is in whole pixels.
    case unitsInches: return {5, 100, 60, 40};
    case unitsPixels: return {30, 1000, 600, 400};
    default: return {15, 250, 160, 100};  // centimeters, also for a unit the list does not hold
    }
}

}  // namespace

CSizeDlg::CSizeDlg(QWidget* pParent) : CDialog(pParent, tr("Size for Web"), 142, 105)
{
    AddControl<QPushButton>(IDOK, {31, 84, 50, 14}, tr("OK"))->setDefault(true);
    AddControl<QPushButton>(IDCANCEL, {85, 84, 50, 14}, tr("Cancel"));
    auto* pWidth = AddControl<QLineEdit>(IDC_MAX_WIDTH, {51, 32, 36, 13});
    m_pSpinWidth = AddControl<CSpinButtonCtrl>(IDC_SPIN_WIDTH, {85, 35, 11, 9});
    m_pSpinWidth->SetBuddy(pWidth);
    auto* pHeight = AddControl<QLineEdit>(IDC_MAX_HEIGHT, {51, 47, 36, 13});
    m_pSpinHeight = AddControl<CSpinButtonCtrl>(IDC_SPIN_HEIGHT, {85, 48, 11, 12});
    m_pSpinHeight->SetBuddy(pHeight);
    auto* pUnits = AddControl<QComboBox>(IDC_UNITS, {51, 62, 66, 48});
    // The order must match SizeUnits, because the list index is cast straight to that type.
    pUnits->addItems({tr("inches"), tr("centimeters"), tr("pixels")});
    AddControl<QLabel>(-1, {7, 49, 42, 10}, tr("Max Height:"));
    AddControl<QLabel>(-1, {7, 33, 39, 12}, tr("Max Width:"));
    AddControl<QLabel>(-1, {7, 64, 36, 8}, tr("Units:"));
    AddControl<QLabel>(-1, {7, 7, 128, 22}, tr("Pictures for web or email use should be no larger than:"));

    connect(pUnits, &QComboBox::currentIndexChanged, this, &CSizeDlg::ApplyUnitPresets);
    for (CSpinButtonCtrl* pSpin : {m_pSpinWidth, m_pSpinHeight}) {
        pSpin->SetBuddyReader([this](const QString& text) { return PositionOf(text); });
        connect(pSpin, &CSpinButtonCtrl::deltaPos, this,
                [this, pSpin](int nPos, int nDelta) { OnDeltapos(pSpin, nPos, nDelta); });
    }
}

void CSizeDlg::DoDataExchange(CDataExchange* pDX)
{
    // The unit goes first: setting the list may fire ApplyUnitPresets, which rewrites both edits,
    // so the numbers have to be written after it.
    DDX_CBIndex(pDX, IDC_UNITS, m_nUnits);
    DDX_Text(pDX, IDC_MAX_HEIGHT, m_dMaxHeight);
    DDV_MinMaxDouble(pDX, m_dMaxHeight, 0.1, 2000);
    DDX_Text(pDX, IDC_MAX_WIDTH, m_dMaxWidth);
    DDV_MinMaxDouble(pDX, m_dMaxWidth, 0.1, 2000);
}

bool CSizeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Called directly because the list sends no signal when the caller's unit is the one already
    // selected, and the arrows would then have no range.
    ApplyUnitPresets();
    // The edits show the caller's values, which the arrows step from.
    m_dMaxWidth = m_nWidth * 0.1;
    m_dMaxHeight = m_nHeight * 0.1;
    UpdateData(false);
    return true;
}

void CSizeDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // The cast cuts off further decimals: 4.56 inches is stored as 45.
    m_nHeight = static_cast<int>(m_dMaxHeight * 10.0);
    m_nWidth = static_cast<int>(m_dMaxWidth * 10.0);
    EndDialog(IDOK);
}

void CSizeDlg::ApplyUnitPresets()
{
    const UnitPresets presets = PresetsOf(SizeUnits(GetDlgItem<QComboBox>(IDC_UNITS)->currentIndex()));
    m_pSpinHeight->SetRange(presets.nLower, presets.nUpper);
    m_pSpinHeight->SetPos(presets.nHeight);
    m_pSpinWidth->SetRange(presets.nLower, presets.nUpper);
    m_pSpinWidth->SetPos(presets.nWidth);
    m_pSpinHeight->GetBuddy()->setText(FormatPosition(presets.nHeight));
    m_pSpinWidth->GetBuddy()->setText(FormatPosition(presets.nWidth));
}

void CSizeDlg::OnDeltapos(CSpinButtonCtrl* pSpin, int nPos, int nDelta)
{
    // A typed value outside the range is brought into it only in the arrow's direction; the
    // other arrow leaves it where it is.
    const int nStepped = std::clamp(nPos + nDelta, pSpin->Lower(), pSpin->Upper());
    // With inches, a typed 20.0 is position 200, above the upper limit of 100. Up gives max(200,
    // 100) and stays at 200; down gives min(200, 100) and lands on 100.
    const int nValue = nDelta > 0 ? std::max(nPos, nStepped) : std::min(nPos, nStepped);
    pSpin->GetBuddy()->setText(FormatPosition(nValue));
}

bool CSizeDlg::InPixels() const
{
    // Asks the list, since m_nUnits follows it only at the next data exchange.
    return SizeUnits(GetDlgItem<QComboBox>(IDC_UNITS)->currentIndex()) == unitsPixels;
}

QString CSizeDlg::FormatPosition(int nPos) const
{
    if (InPixels())
        return QString::asprintf("%d", nPos);
    return FormatNumber(nPos * 0.1, 1).rightJustified(4);
}

std::optional<int> CSizeDlg::PositionOf(const QString& text) const
{
    const std::optional<double> value = ReadNumber(text);
    if (!value)
        return std::nullopt;
    // Arrow positions are whole pixels or tenths; far-off values only need to stay far off.
    const double position = std::clamp(*value * (InPixels() ? 1.0 : 10.0), -1e6, 1e6);
    // The clamp above keeps this conversion within the range of int.
    return static_cast<int>(std::lround(position));
}
