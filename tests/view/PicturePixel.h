// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <FreeImagePlus.h>
#include <QColor>

// The colour of a picture's pixel (x, y), y counted from the top as the view shows it.
inline QRgb PicturePixel(const fipImage& img, int x, int y)
{
    const unsigned ux = static_cast<unsigned>(x);
    const unsigned uy = img.getHeight() - 1 - static_cast<unsigned>(y);
    RGBQUAD q{};
    BYTE index = 0;
    if (img.getBitsPerPixel() <= 8 && img.getPixelIndex(ux, uy, &index))
        q = img.getPalette()[index];
    else
        img.getPixelColor(ux, uy, &q);
    return qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
}
