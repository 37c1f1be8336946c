// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CmykColours.h"

#include "core/BandedWork.h"
#include "core/PictureSwap.h"

#include <QFile>
#include <lcms2.h>
#include <memory>
#include <mutex>

namespace {

// Rows per band of a conversion: fewer cost more to hand out than they save.
constexpr int kMinBand = 32;

// The standard press profile, where Debian's libgs-common installs it.
constexpr char kStandardProfilePath[] = "/usr/share/color/icc/ghostscript/default_cmyk.icc";

// A conversion of CMYK pixels into sRGB. Without the one-pixel cache a transform holds nothing
// that changes, so bands on several threads may share it.
using Transform = std::shared_ptr<void>;

// The conversion from the CMYK profile icc into 24-bit sRGB, perceptual with black point
// compensation; null when icc is empty or not a CMYK profile Little CMS can use.
Transform MakeTransform(const QByteArray& icc)
{
    if (icc.isEmpty())
        return nullptr;
    const std::unique_ptr<void, cmsBool (*)(cmsHPROFILE)> profile(
        cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())), cmsCloseProfile);
    if (!profile || cmsGetColorSpace(profile.get()) != cmsSigCmykData)
        return nullptr;
    const std::unique_ptr<void, cmsBool (*)(cmsHPROFILE)> srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
    cmsHTRANSFORM transform = cmsCreateTransform(profile.get(), TYPE_CMYK_8, srgb.get(), TYPE_BGR_8, INTENT_PERCEPTUAL,
                                                 cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOCACHE);
    return transform ? Transform(transform, cmsDeleteTransform) : nullptr;
}

// The conversion through the standard press profile; null when the machine has none.
const Transform& StandardTransform()
{
    static const Transform transform = [] {
        QFile file(QString::fromLatin1(kStandardProfilePath));
        return file.open(QIODevice::ReadOnly) ? MakeTransform(file.readAll()) : nullptr;
    }();
    return transform;
}

// The conversion for a CMYK picture with the profile icc: its own, else the standard one. The
// last one is kept: a print shop's pictures share a profile, and making the transform of a
// press profile costs more than converting a picture of a few megapixels.
Transform TransformFor(const QByteArray& icc)
{
    static std::mutex mutex;
    static QByteArray keptIcc;
    static Transform kept;
    const std::lock_guard lock(mutex);
    if (!kept || icc != keptIcc) {
        Transform own = MakeTransform(icc);
        kept = own ? std::move(own) : StandardTransform();
        keptIcc = icc;
    }
    return kept;
}

}  // namespace

bool CanConvertCmyk(const QByteArray& icc)
{
    return TransformFor(icc) != nullptr;
}

bool ConvertCmykToSrgb(fipImage& img, const QByteArray& icc)
{
    if (img.getImageType() != FIT_BITMAP || img.getBitsPerPixel() != 32)
        return false;
    const Transform transform = TransformFor(icc);
    const unsigned width = img.getWidth();
    const unsigned height = img.getHeight();
    fipImage rgb;
    if (!transform || !rgb.setSize(FIT_BITMAP, width, height, 24))
        return false;
    const unsigned cmykPitch = img.getScanWidth();
    const unsigned rgbPitch = rgb.getScanWidth();
    RunInBands(int(height), kMinBand, [&](int nFirst, int nLast) {
        cmsDoTransformLineStride(transform.get(), img.getScanLine(unsigned(nFirst)), rgb.getScanLine(unsigned(nFirst)),
                                 width, cmsUInt32Number(nLast - nFirst), cmykPitch, rgbPitch, 0, 0);
    });
    FreeImage_CloneMetadata(rgb, img);
    FreeImage_SetDotsPerMeterX(rgb, FreeImage_GetDotsPerMeterX(img));
    FreeImage_SetDotsPerMeterY(rgb, FreeImage_GetDotsPerMeterY(img));
    SwapPictures(img, rgb);
    return true;
}
