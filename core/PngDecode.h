// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PNG decoded by libpng as it is read from its file, straight into the program's 24-bit
// picture: neither the file nor a picture of another form is held beside it. (Qt's reader gives
// 32-bit pixels, a third more than the picture itself, from a file held whole.)
#include <QByteArray>

class QIODevice;
class fipImage;

// The picture of the PNG file read from device as stored (its Exif orientation not applied), 24-bit, with
// transparent parts on white and 16-bit samples rounded to 8, and the ICC profile of its colour
// space in *pIcc (named by its cICP chunk, the embedded one, or one made for what its sRGB or
// gAMA chunk names; empty when it names none). False when the file is damaged, or its picture is over the pixel limit.
bool DecodePng(QIODevice& device, fipImage& img, QByteArray* pIcc);
