// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourReference.h"

#include <algorithm>
#include <cstdlib>
#include <lcms2.h>

namespace {

cmsHPROFILE OpenOrSrgb(const QByteArray& icc)
{
    return icc.isEmpty() ? cmsCreate_sRGBProfile() : cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size()));
}

// count pixels of format (3 or 4 bytes each) converted from the colours of from into to's,
// perceptual with black point compensation, as 0xRRGGBB.
std::vector<int> Converted(const QByteArray& from, const QByteArray& to, cmsUInt32Number format, const unsigned char* pixels,
                           size_t count)
{
    cmsHPROFILE source = OpenOrSrgb(from);
    cmsHPROFILE target = OpenOrSrgb(to);
    cmsHTRANSFORM transform = cmsCreateTransform(source, format, target, TYPE_RGB_8, INTENT_PERCEPTUAL, cmsFLAGS_BLACKPOINTCOMPENSATION);
    std::vector<int> converted;
    for (size_t i = 0; i < count && transform; ++i) {
        unsigned char out[3] = {};
        cmsDoTransform(transform, pixels + i * T_CHANNELS(format), out, 1);
        converted.push_back(out[0] << 16 | out[1] << 8 | out[2]);
    }
    if (transform)
        cmsDeleteTransform(transform);
    cmsCloseProfile(target);
    if (source)
        cmsCloseProfile(source);
    return converted;
}

}  // namespace

std::vector<int> LcmsConverted(const QByteArray& from, const QByteArray& to, const std::vector<int>& colours)
{
    std::vector<unsigned char> pixels;
    for (const int colour : colours)
        pixels.insert(pixels.end(), {static_cast<unsigned char>(colour >> 16), static_cast<unsigned char>(colour >> 8),
                                     static_cast<unsigned char>(colour)});
    return Converted(from, to, TYPE_RGB_8, pixels.data(), colours.size());
}

std::vector<int> LcmsFromCmyk(const QByteArray& from, const std::vector<Inks>& inks)
{
    return Converted(from, {}, TYPE_CMYK_8, reinterpret_cast<const unsigned char*>(inks.data()), inks.size());
}

int ColourDifference(const std::vector<int>& a, const std::vector<int>& b)
{
    int nWorst = a.size() == b.size() ? 0 : 255;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        for (const int shift : {16, 8, 0})
            nWorst = std::max(nWorst, std::abs((a[i] >> shift & 0xff) - (b[i] >> shift & 0xff)));
    }
    return nWorst;
}
