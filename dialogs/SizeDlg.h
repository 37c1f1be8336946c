// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Size for Web": the maximum width and height of pictures for the web or e-mail and their
// unit. Values are whole tenths of the unit in every unit (600 pixels are 6000, 4.5 inches 45).
#include "core/DocTypes.h"
#include "framework/Dialog.h"

#include <optional>

class CSpinButtonCtrl;

class CSizeDlg : public CDialog {
    Q_OBJECT
public:
    explicit CSizeDlg(QWidget* pParent = nullptr);

    int m_nWidth = 0;      // in/out: maximum width in tenths of the unit
    int m_nHeight = 0;     // in/out: maximum height in tenths of the unit
    SizeUnits m_nUnits = unitsPixels;  // in/out
    double m_dMaxHeight = 0.0;  // the height in the unit, as edited
    double m_dMaxWidth = 0.0;   // the width in the unit, as edited

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Sets both arrows' range and position and both edits to the selected unit's presets.
    void ApplyUnitPresets();
    // An arrow step from the value in the edit: writes the stepped value, kept within the
    // arrows' range, into the edit; never moves the value against the arrow.
    void OnDeltapos(CSpinButtonCtrl* pSpin, int nPos, int nDelta);
    bool InPixels() const;
    QString FormatPosition(int nPos) const;
    // The arrow position a typed value stands for in the selected unit, if it is a number.
    std::optional<int> PositionOf(const QString& text) const;

    CSpinButtonCtrl* m_pSpinWidth;
    CSpinButtonCtrl* m_pSpinHeight;
};
