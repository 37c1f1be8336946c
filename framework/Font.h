// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts by the classic description (height, weight, underline). The named faces the dialogs
// ask for ("MS Shell Dlg", "MS Sans Serif") stand for the desktop's user-interface font, which
// is used with the stated size, weight and underline.
#include <QFont>

// The desktop UI font at nPointSize points (0 keeps the desktop's size).
QFont DesktopFont(int nPointSize = 0, int nWeight = 400, bool bUnderline = false);

// The desktop UI font sized like a classic font of nHeight: a positive height is the cell height
// in pixels (ascent plus descent), 0 keeps the size of base. Weight as 100..900 (400 normal, 700 bold).
QFont CreateFont(int nHeight, int nWeight, bool bUnderline, const QFont& base = DesktopFont());
