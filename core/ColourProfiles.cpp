// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ColourProfiles.h"

#include "core/BandedWork.h"
#include "core/PictureSwap.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <lcms2.h>
#include <list>
#include <map>
#include <memory>
#include <mutex>

namespace {

// Rows per band of a conversion: fewer cost more to hand out than they save.
constexpr int kMinBand = 32;

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using ProfilePtr = std::unique_ptr<void, ProfileCloser>;

ProfilePtr OpenProfile(const QByteArray& icc)
{
    return ProfilePtr(icc.isEmpty() ? nullptr : cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
}

QByteArray SavedProfile(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    if (!profile || !cmsSaveProfileToMem(profile, nullptr, &size) || size == 0)
        return {};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    return cmsSaveProfileToMem(profile, bytes.data(), &size) ? bytes : QByteArray();
}

// The curve of transfer, as Little CMS's parametric curve of type 4: Y = (aX + b)^g above d,
// cX below.
cmsToneCurve* TransferCurve(Transfer transfer)
{
    switch (transfer) {
    case Transfer::srgb: {
        const cmsFloat64Number params[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
        return cmsBuildParametricToneCurve(nullptr, 4, params);
    }
    case Transfer::bt709: {
        const cmsFloat64Number params[] = {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081};
        return cmsBuildParametricToneCurve(nullptr, 4, params);
    }
    case Transfer::linear: break;
    }
    return cmsBuildGamma(nullptr, 1.0);
}

// The profile of the colours icc describes, sRGB for an empty one; null when Little CMS cannot
// read it or it is not a profile of colours of space (RGB or CMYK).
ProfilePtr OpenProfileOf(const QByteArray& icc, cmsColorSpaceSignature space)
{
    ProfilePtr profile(icc.isEmpty() ? cmsCreate_sRGBProfile() : OpenProfile(icc).release());
    if (profile && cmsGetColorSpace(profile.get()) != space)
        profile.reset();
    return profile;
}

// Whether transform leaves every colour of a coarse grid within a level of where it was, as
// between two sRGB profiles of different makers.
bool KeepsColours(cmsHTRANSFORM transform)
{
    constexpr int kSteps = 16;
    std::array<BYTE, kSteps * kSteps * kSteps * 3> grid{};
    size_t i = 0;
    for (int r = 0; r < kSteps; ++r)
        for (int g = 0; g < kSteps; ++g)
            for (int b = 0; b < kSteps; ++b)
                for (const int level : {r, g, b})
                    grid[i++] = BYTE(level * 255 / (kSteps - 1));
    std::array<BYTE, grid.size()> converted{};
    cmsDoTransform(transform, grid.data(), converted.data(), cmsUInt32Number(grid.size() / 3));
    return std::equal(grid.begin(), grid.end(), converted.begin(), [](BYTE a, BYTE b) { return std::abs(a - b) <= 1; });
}

// What a conversion converts: from the colours of one profile, of RGB or CMYK pixels, into
// those of an RGB profile.
struct ConversionKey {
    QByteArray from, to;
    bool bCmyk = false;
    bool operator==(const ConversionKey&) const = default;
};

// The conversion of 24-bit (or, from CMYK, 32-bit) pixels into 24-bit ones as key says,
// perceptual with black point compensation; null when either profile cannot be used or an RGB
// conversion changes no pixel. Without the one-pixel cache a transform holds nothing that
// changes, so bands on several threads may share it.
std::shared_ptr<void> MakeTransform(const ConversionKey& key)
{
    if (key.from == key.to)
        return nullptr;
    const ProfilePtr source = key.bCmyk ? OpenProfileOf(key.from, cmsSigCmykData) : OpenProfileOf(key.from, cmsSigRgbData);
    const ProfilePtr target = OpenProfileOf(key.to, cmsSigRgbData);
    if (!source || !target)
        return nullptr;
    cmsHTRANSFORM transform = cmsCreateTransform(source.get(), key.bCmyk ? TYPE_CMYK_8 : TYPE_BGR_8, target.get(), TYPE_BGR_8,
                                                 INTENT_PERCEPTUAL, cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOCACHE);
    if (!transform)
        return nullptr;
    std::shared_ptr<void> shared(transform, cmsDeleteTransform);
    return !key.bCmyk && KeepsColours(transform) ? nullptr : shared;
}

// The same, kept for the last few: making a transform costs more than converting a copy for
// the web or a display copy, and most pictures share a few profiles.
std::shared_ptr<void> Transform(const ConversionKey& key)
{
    struct Kept {
        ConversionKey key;
        std::shared_ptr<void> transform;
    };
    constexpr size_t kKept = 8;
    static std::mutex mutex;
    static std::list<Kept> kept;  // the latest first
    const std::lock_guard lock(mutex);
    auto it = std::find_if(kept.begin(), kept.end(), [&](const Kept& entry) { return entry.key == key; });
    if (it == kept.end()) {
        kept.push_front({key, MakeTransform(key)});
        if (kept.size() > kKept)
            kept.pop_back();
    } else {
        kept.splice(kept.begin(), kept, it);
    }
    return kept.front().transform;
}

std::mutex screenMutex;
QByteArray screenProfile;  // empty: sRGB

// The curve of an H.273 transfer code point; sRGB's for those no curve here describes.
Transfer CodePointTransfer(int transfer)
{
    switch (transfer) {
    case 8: return Transfer::linear;
    case 1:   // BT.709
    case 6:   // BT.601
    case 14:  // BT.2020, 10 bits
    case 15:  // BT.2020, 12 bits
        return Transfer::bt709;
    default: return Transfer::srgb;
    }
}

// The chromaticities of an H.273 colour primaries code point; null for one not known here.
const Primaries* CodePointPrimaries(int primaries)
{
    static const std::map<int, Primaries> known = {
        {1, {0.640, 0.330, 0.300, 0.600, 0.150, 0.060, 0.3127, 0.3290}},   // BT.709, sRGB
        {5, {0.640, 0.330, 0.290, 0.600, 0.150, 0.060, 0.3127, 0.3290}},   // BT.601 625 lines
        {6, {0.630, 0.340, 0.310, 0.595, 0.155, 0.070, 0.3127, 0.3290}},   // BT.601 525 lines
        {9, {0.708, 0.292, 0.170, 0.797, 0.131, 0.046, 0.3127, 0.3290}},   // BT.2020
        {11, {0.680, 0.320, 0.265, 0.690, 0.150, 0.060, 0.314, 0.351}},    // DCI-P3
        {12, {0.680, 0.320, 0.265, 0.690, 0.150, 0.060, 0.3127, 0.3290}},  // Display P3
    };
    const auto it = known.find(primaries);
    return it == known.end() ? nullptr : &it->second;
}

}  // namespace

QByteArray CodePointProfile(int primaries, int transfer, const Primaries* pChromaticities)
{
    constexpr int kBt709 = 1, kUnspecified = 2;
    const Transfer curve = CodePointTransfer(transfer);
    if ((primaries == kBt709 || primaries == kUnspecified) && curve != Transfer::linear)
        return {};
    const Primaries* pKnown = pChromaticities ? pChromaticities : CodePointPrimaries(primaries);
    return pKnown ? RgbProfile(*pKnown, curve) : QByteArray();
}

const QByteArray& SrgbProfile()
{
    static const QByteArray profile = [] {
        const ProfilePtr srgb(cmsCreate_sRGBProfile());
        return SavedProfile(srgb.get());
    }();
    return profile;
}

QByteArray RgbProfile(const Primaries& p, Transfer transfer)
{
    const cmsCIExyY white{p.whiteX, p.whiteY, 1.0};
    const cmsCIExyYTRIPLE primaries{{p.redX, p.redY, 1.0}, {p.greenX, p.greenY, 1.0}, {p.blueX, p.blueY, 1.0}};
    cmsToneCurve* curve = TransferCurve(transfer);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    const ProfilePtr profile(curve ? cmsCreateRGBProfile(&white, &primaries, curves) : nullptr);
    if (curve)
        cmsFreeToneCurve(curve);
    return SavedProfile(profile.get());
}

bool IsUsableProfile(const QByteArray& icc)
{
    // Opening a profile reads its header and list of tags; only a transform reads the tags
    // themselves. One into XYZ, made without optimising, costs little.
    const ProfilePtr profile = OpenProfileOf(icc, cmsSigRgbData);
    const ProfilePtr xyz(cmsCreateXYZProfile());
    if (!profile || !xyz)
        return false;
    cmsHTRANSFORM transform = cmsCreateTransform(profile.get(), TYPE_BGR_8, xyz.get(), TYPE_XYZ_16, INTENT_PERCEPTUAL,
                                                 cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE);
    if (!transform)
        return false;
    cmsDeleteTransform(transform);
    return true;
}

CColourConversion::CColourConversion(const QByteArray& from, const QByteArray& to)
    : m_transform(Transform({from, to, false}))
{
}

CColourConversion CColourConversion::FromCmyk(const QByteArray& from, const QByteArray& to)
{
    CColourConversion conversion;
    conversion.m_transform = Transform({from, to, true});
    conversion.m_bCmyk = true;
    return conversion;
}

void CColourConversion::ConvertRow(const BYTE* source, BYTE* target, unsigned width) const
{
    cmsDoTransform(m_transform.get(), source, target, width);
}

bool CColourConversion::Convert(fipImage& img) const
{
    if (img.getImageType() != FIT_BITMAP || img.getBitsPerPixel() != (m_bCmyk ? 32u : 24u))
        return false;
    if (!m_transform)
        return !m_bCmyk;
    const unsigned width = img.getWidth();
    const unsigned height = img.getHeight();
    // From CMYK into a picture of its own, which takes the metadata and density; RGB in place.
    fipImage rgb;
    if (m_bCmyk && !rgb.setSize(FIT_BITMAP, width, height, 24))
        return false;
    fipImage& target = m_bCmyk ? rgb : img;
    const unsigned sourcePitch = img.getScanWidth();
    const unsigned targetPitch = target.getScanWidth();
    RunInBands(int(height), kMinBand, [&](int nFirst, int nLast) {
        cmsDoTransformLineStride(m_transform.get(), img.getScanLine(unsigned(nFirst)), target.getScanLine(unsigned(nFirst)),
                                 width, cmsUInt32Number(nLast - nFirst), sourcePitch, targetPitch, 0, 0);
    });
    if (m_bCmyk) {
        FreeImage_CloneMetadata(rgb, img);
        FreeImage_SetDotsPerMeterX(rgb, FreeImage_GetDotsPerMeterX(img));
        FreeImage_SetDotsPerMeterY(rgb, FreeImage_GetDotsPerMeterY(img));
        SwapPictures(img, rgb);
    }
    return true;
}

bool ConvertToSrgb(fipImage& img, const QByteArray& icc)
{
    const CColourConversion conversion(icc, SrgbProfile());
    return conversion.IsNeeded() && conversion.Convert(img);
}

void SetScreenProfile(const QByteArray& icc)
{
    const std::lock_guard lock(screenMutex);
    screenProfile = IsUsableProfile(icc) ? icc : QByteArray();
}

QByteArray ScreenProfile()
{
    const std::lock_guard lock(screenMutex);
    return screenProfile.isEmpty() ? SrgbProfile() : screenProfile;
}

CColourConversion ScreenConversion(const QByteArray& icc)
{
    return CColourConversion(icc, ScreenProfile());
}
