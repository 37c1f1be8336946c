// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of pictures, through Little CMS: profiles made from the code points of a HEIC's
// colour box or a PNG's cICP chunk, the conversion of CMYK pictures into RGB, of copies for the
// web into sRGB (mail programs and many web pages ignore profiles and show every picture's
// numbers as sRGB), and of what the view shows into the screen's colours. A picture without a
// profile is sRGB.
#include <FreeImagePlus.h>
#include <QByteArray>
#include <memory>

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

// A profile of the colours that ITU-T H.273 code points name, as a HEIC's colour box and a PNG's
// cICP chunk give them: the chromaticities of primaries (the given ones when known, else those
// of the code point) with the curve of transfer. Empty for sRGB's colours, as pictures without
// a profile are taken to be, and for primaries not known here.
QByteArray CodePointProfile(int primaries, int transfer, const Primaries* pChromaticities = nullptr);

// A compact sRGB profile, as embedded in copies for the web.
const QByteArray& SrgbProfile();

// An ICC profile of the RGB colour space of primaries and transfer.
QByteArray RgbProfile(const Primaries& primaries, Transfer transfer);

// Whether Little CMS can convert from the colours of icc: true for an empty one (sRGB), false
// for one it cannot read, whose tags it cannot read, or that is not a profile of RGB colours.
bool IsUsableProfile(const QByteArray& icc);

// A conversion of 24-bit pixels from one profile's colours into another's, or of 32-bit CMYK
// pixels (C, M, Y and K in that order, 0 for no ink) into 24-bit ones; perceptual with black
// point compensation, safe to use on several threads at once. An RGB conversion converts
// nothing when the two profiles give the same pixels within a level; none converts when a
// profile cannot be used.
class CColourConversion {
public:
    CColourConversion(const QByteArray& from, const QByteArray& to);
    // From the CMYK profile from (none when empty) into to.
    static CColourConversion FromCmyk(const QByteArray& from, const QByteArray& to);
    // Whether the conversion changes pixels at all.
    bool IsNeeded() const { return m_transform != nullptr; }
    // Converts width pixels, RGB or from CMYK, from source into target (which may be the same
    // row for RGB).
    void ConvertRow(const BYTE* source, BYTE* target, unsigned width) const;
    // Converts img in bands on the pool: a 24-bit picture in place, a 32-bit CMYK one into a
    // 24-bit picture with its metadata and density. False, with img as it was, for a picture
    // of another kind, or from CMYK when the conversion cannot be made.
    bool Convert(fipImage& img) const;

private:
    CColourConversion() = default;

    std::shared_ptr<void> m_transform;
    bool m_bCmyk = false;
};

// Converts the 24-bit img from the colours of icc into sRGB. False, with img as it was, when
// nothing was converted: icc gives sRGB's colours already (as an empty one does) or cannot be
// used, or img is not 24-bit.
bool ConvertToSrgb(fipImage& img, const QByteArray& icc);

// The screen's profile, which the view's colours are converted into: sRGB until a usable one
// is set. Set once the application knows its screen (empty: sRGB), read by the workers that
// make display copies.
void SetScreenProfile(const QByteArray& icc);
QByteArray ScreenProfile();

// The conversion from the colours of icc into the screen's.
CColourConversion ScreenConversion(const QByteArray& icc);
