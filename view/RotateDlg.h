// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Rotate Picture": chooses a small angle, -10 to +10 whole degrees, on a vertical slider
// (+10 at the top, -10 at the bottom) while a red line shows the tilt against a level line.
#include "core/DialogFields.h"
#include "framework/Dialog.h"
#include "framework/Rect.h"

class QSlider;

class CRotateDlg : public CDialog, public RotateDialogFields {
    Q_OBJECT
public:
    explicit CRotateDlg(QWidget* pParent = nullptr);

    int m_nPos = 10;    // the slider position, 0 (top, +10 degrees) to 20 (bottom, -10 degrees)
    CRect m_rcPreview;  // where the tilt line is drawn, in the dialog's client coordinates

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void OnVScroll();

    QSlider* m_pSlider;
};
