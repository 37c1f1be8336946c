// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ColourProfiles.h"

#include "core/BandedWork.h"

#include <algorithm>
#include <lcms2.h>
#include <list>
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

// The conversion of 24-bit pixels from the RGB colours of icc into sRGB, perceptual with black
// point compensation; null when icc is empty or not such a profile. Without the one-pixel
// cache a transform holds nothing that changes, so bands on several threads may share it.
std::shared_ptr<void> MakeTransformToSrgb(const QByteArray& icc)
{
    const ProfilePtr profile = OpenProfile(icc);
    if (!profile || cmsGetColorSpace(profile.get()) != cmsSigRgbData)
        return nullptr;
    const ProfilePtr srgb(cmsCreate_sRGBProfile());
    cmsHTRANSFORM transform = cmsCreateTransform(profile.get(), TYPE_BGR_8, srgb.get(), TYPE_BGR_8, INTENT_PERCEPTUAL,
                                                 cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOCACHE);
    return transform ? std::shared_ptr<void>(transform, cmsDeleteTransform) : nullptr;
}

// The same, kept for the last few profiles: making a transform costs more than converting a
// copy for the web, and a batch's pictures mostly share one profile.
std::shared_ptr<void> TransformToSrgb(const QByteArray& icc)
{
    constexpr size_t kKept = 8;
    static std::mutex mutex;
    static std::list<std::pair<QByteArray, std::shared_ptr<void>>> kept;  // the latest first
    const std::lock_guard lock(mutex);
    auto it = std::find_if(kept.begin(), kept.end(), [&icc](const auto& entry) { return entry.first == icc; });
    if (it == kept.end()) {
        kept.emplace_front(icc, MakeTransformToSrgb(icc));
        if (kept.size() > kKept)
            kept.pop_back();
    } else {
        kept.splice(kept.begin(), kept, it);
    }
    return kept.front().second;
}

}  // namespace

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

bool ConvertToSrgb(fipImage& img, const QByteArray& icc)
{
    if (img.getImageType() != FIT_BITMAP || img.getBitsPerPixel() != 24)
        return false;
    const std::shared_ptr<void> transform = TransformToSrgb(icc);
    if (!transform)
        return false;
    const unsigned width = img.getWidth();
    const unsigned pitch = img.getScanWidth();
    RunInBands(int(img.getHeight()), kMinBand, [&](int nFirst, int nLast) {
        BYTE* rows = img.getScanLine(unsigned(nFirst));
        cmsDoTransformLineStride(transform.get(), rows, rows, width, cmsUInt32Number(nLast - nFirst), pitch, pitch, 0, 0);
    });
    return true;
}
