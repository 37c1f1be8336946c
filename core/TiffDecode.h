// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A TIFF decoded by libtiff as it is read from its file, a band of rows at a time, straight
// into the program's 24-bit picture: neither the file nor a picture of another form is held
// beside it. (Qt's reader gives 32-bit pixels, a third more than the picture itself, from a
// file held whole.)
#include <QByteArray>

class QIODevice;
class fipImage;

// The first picture of the TIFF file read from device, as stored (its orientation not applied),
// 24-bit, with transparent parts on white, every kind libtiff turns into colour (grey, palette,
// CMYK, YCbCr, 16-bit) made 8-bit colour; its ICC profile in *pIcc (empty when it has none).
// CMYK in strips, as print shops send it, is converted into sRGB through its profile (or the
// standard press profile) and then has sRGB's; other CMYK takes libtiff's formula.
// False when the file is damaged, of a kind libtiff does not turn into colour (floating-point
// samples), or over the pixel limit.
bool DecodeTiff(QIODevice& device, fipImage& img, QByteArray* pIcc);

// Sends libtiff's messages about damaged files nowhere (the reader reports them); once per
// process, as libtiff keeps one handler for every thread.
void SilenceTiffMessages();
