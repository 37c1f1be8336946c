// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Crop Size": the crop frame's left, top, width and height in pixels of the full picture, and
// the crop shape with the ratio of a custom one. A shape chosen here fits the numbers into it,
// centred; OK sets the frame to the numbers as they stand.
#include "core/DialogFields.h"
#include "framework/Dialog.h"

class QComboBox;
class QSpinBox;

class CCropSizeDlg : public CDialog, public CropSizeDialogFields {
    Q_OBJECT
public:
    explicit CCropSizeDlg(QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The shape the list and the custom ratio stand for.
    CropShape ChosenShape() const;
    // Fits the width and height into the chosen shape, keeping the frame's centre.
    void FitNumbersToShape();
    CRect Numbers() const;

    QComboBox* m_pShape;
    QSpinBox* m_pRatioWidth;
    QSpinBox* m_pRatioHeight;
    QSpinBox* m_pX;
    QSpinBox* m_pY;
    QSpinBox* m_pWidth;
    QSpinBox* m_pHeight;
    CRect m_rcTyped;          // the numbers as the user left them
    bool m_bFitting = false;  // the numbers are being fitted to the shape
};
