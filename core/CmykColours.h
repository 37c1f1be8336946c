// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CMYK pictures, as print shops send them, made RGB through Little CMS: through the ICC profile
// they carry, or through a standard press profile when they carry none Little CMS can use,
// into sRGB. A formula that ignores the press's inks gives colours far off the proof.
#include "core/ColourProfiles.h"

#include <FreeImagePlus.h>
#include <QByteArray>

// The conversion of CMYK pixels (C, M, Y and K in that order, 0 for no ink) with the ICC
// profile icc (empty for none) into sRGB, perceptual with black point compensation: through icc
// when it is a CMYK profile Little CMS can use, else through the standard press profile when
// the machine has one (the SWOP-like profile of Debian's libgs-common); not needed when neither.
CColourConversion CmykConversion(const QByteArray& icc);

// Whether a CMYK picture with the ICC profile icc (empty for none) can be converted.
bool CanConvertCmyk(const QByteArray& icc);

// Converts the 32-bit CMYK img (as the image library reads a CMYK or YCCK JPEG) into a 24-bit
// sRGB picture through CmykConversion, in bands on the pool. The
// picture keeps the image library's metadata and its density; its CMYK pixels are freed. False,
// with img as it was, when it cannot be converted.
bool ConvertCmykToSrgb(fipImage& img, const QByteArray& icc);
