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

}  // namespace

std::vector<int> LcmsConverted(const QByteArray& from, const QByteArray& to, const std::vector<int>& colours)
{
    cmsHPROFILE source = OpenOrSrgb(from);
    cmsHPROFILE target = OpenOrSrgb(to);
    cmsHTRANSFORM transform = cmsCreateTransform(source, TYPE_RGB_8, target, TYPE_RGB_8, INTENT_PERCEPTUAL, cmsFLAGS_BLACKPOINTCOMPENSATION);
    std::vector<int> converted;
    for (const int colour : colours) {
        const unsigned char in[3] = {static_cast<unsigned char>(colour >> 16), static_cast<unsigned char>(colour >> 8),
                                     static_cast<unsigned char>(colour)};
        unsigned char out[3] = {};
        cmsDoTransform(transform, in, out, 1);
        converted.push_back(out[0] << 16 | out[1] << 8 | out[2]);
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(target);
    cmsCloseProfile(source);
    return converted;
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
