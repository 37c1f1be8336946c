// SPDX-License-Identifier: GPL-3.0-or-later
#include "Font.h"

#include <QApplication>
#include <QFontMetrics>

QFont DesktopFont(int nPointSize, int nWeight, bool bUnderline)
{
    QFont font = QApplication::font();
    if (nPointSize > 0)
        font.setPointSize(nPointSize);
    font.setWeight(QFont::Weight(nWeight));
    font.setUnderline(bUnderline);
    return font;
}

QFont CreateFont(int nHeight, int nWeight, bool bUnderline, const QFont& base)
{
    QFont font = base;
    font.setWeight(QFont::Weight(nWeight));
    font.setUnderline(bUnderline);
    if (nHeight > 0) {
        // Start with the em size equal to the cell height and shrink until the cell fits.
        int pixels = nHeight;
        do {
            font.setPixelSize(pixels);
        } while (QFontMetrics(font).height() > nHeight && --pixels > 1);
    }
    return font;
}
