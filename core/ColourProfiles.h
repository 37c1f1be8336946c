// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of pictures, through Little CMS: profiles made from a HEIC's colour box, and the
// conversion of a picture into sRGB, which copies for the web are given, since mail programs
// and many web pages ignore profiles and show every picture's numbers as sRGB.
#include <FreeImagePlus.h>
#include <QByteArray>

// The chromaticities of an RGB colour space's primaries and white point (CIE x, y).
struct Primaries {
    double redX, redY, greenX, greenY, blueX, blueY, whiteX, whiteY;
};

// How a colour space's stored values relate to light.
enum class Transfer {
    srgb,     // the sRGB curve (IEC 61966-2-1)
    bt709,    // the curve of BT.709, BT.601 and BT.2020 video
    linear,
};

// A compact sRGB profile, as embedded in copies for the web.
const QByteArray& SrgbProfile();

// An ICC profile of the RGB colour space of primaries and transfer.
QByteArray RgbProfile(const Primaries& primaries, Transfer transfer);

// Converts the 24-bit img from the colours of the ICC profile icc into sRGB (perceptual, with
// black point compensation), in bands on the pool. False, with img as it was, when icc is
// empty or not a profile Little CMS can convert from, or img is not 24-bit.
bool ConvertToSrgb(fipImage& img, const QByteArray& icc);
