// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DisplayCopy.h"

#include "core/BandedRescale.h"
#include "core/ColourProfiles.h"
#include "core/DisplayShrink.h"
#include "core/FitGeometry.h"
#include "core/FittedPicture.h"
#include "core/PictureDamage.h"
#include "core/PictureMetadata.h"

QSize DisplaySize(QSize sizeFull, const CRect& rcView, double& dScale)
{
    const unsigned width = unsigned(sizeFull.width());
    const unsigned height = unsigned(sizeFull.height());
    const double factor = FitFactor(width, height, rcView, true);
    if (factor >= 1.0 || factor <= 0.0) {
        dScale = factor >= 1.0 ? 1.0 : 0.0;
        return sizeFull;
    }
    dScale = factor;
    return QSize(int(FittedSide(width, factor)), int(FittedSide(height, factor)));
}

namespace {

void ShrinkAtLeastCost(fipImage& img, QSize size, fipImage& copy)
{
    const unsigned width = unsigned(size.width());
    const unsigned height = unsigned(size.height());
    if (width == img.getWidth() && height == img.getHeight()) {
        copy = img;
        return;
    }
    if (width <= img.getWidth() && height <= img.getHeight() && ShrinkForDisplay(img, copy, width, height))
        return;
    copy = img;
    copy.rescale(width, height, FILTER_BILINEAR);
}

void ShrinkForView(fipImage& img, QSize size, fipImage& copy)
{
    const unsigned width = unsigned(size.width());
    const unsigned height = unsigned(size.height());
    // With less than half the way to go, as after a reduced-size decode, where fine stripes
    // are gone already, the Lanczos filter keeps the copy as sharp as a careful resize of the
    // full picture; area averaging, used for longer ways, loses about 2 dB there. The library's
    // own filter, in bands, handles the kinds of picture the streaming one does not.
    const bool bShort = 2 * width > img.getWidth() && 2 * height > img.getHeight();
    const bool bSame = width == img.getWidth() && height == img.getHeight();
    const CRect rcWhole(0, 0, int(img.getWidth()), int(img.getHeight()));
    if (bShort && !bSame &&
        (ShrinkLanczos(img, copy, width, height) || RescaleArea(img, rcWhole, width, height, FILTER_LANCZOS3, copy)))
        return;
    ShrinkAtLeastCost(img, size, copy);
}

// Converts the copy of img into the screen's colours and gives it the screen's profile, which
// tells the view that it is shown as it is.
void ShowInScreenColours(const fipImage& img, fipImage& copy)
{
    if (copy.getBitsPerPixel() != 24)
        return;
    ScreenConversion(MetadataOf(img).icc).Convert(copy);
    PictureMetadata metadata = MetadataOf(copy);
    metadata.icc = ScreenProfile();
    AttachMetadata(copy, metadata);
}

}  // namespace

void MakeDisplayCopy(fipImage& img, QSize size, fipImage& copy)
{
    ShrinkForView(img, size, copy);
    ShowInScreenColours(img, copy);
}

void MakeGlanceCopy(fipImage& img, QSize size, fipImage& copy)
{
    ShrinkAtLeastCost(img, size, copy);
    ShowInScreenColours(img, copy);
}

bool HasUnusableProfile(const fipImage& img)
{
    return img.getBitsPerPixel() == 24 && !IsUsableProfile(MetadataOf(img).icc);
}

bool LoadDisplayCopy(DisplayCopy& copy, const QString& path, const CRect& rcView, ReadDetail detail)
{
    // Reduced for the view turned either way, which covers the fit of the view as it stands.
    PictureRead read = ReadPicture(path, QSize(rcView.Width(), rcView.Height()), detail);
    copy.report = read.report;
    SwapPictures(copy.full, read.img);
    if (!copy.full.isValid())
        return false;
    copy.sizeFull = FullPictureSize(copy.full);
    const QSize size = DisplaySize(copy.sizeFull, rcView, copy.dScale);
    copy.bCoarse = size.width() > int(copy.full.getWidth());
    MakeDisplayCopy(copy.full, size, copy.img);
    MarkDamaged(copy.img, DamageOf(copy.full));
    copy.bUnusableProfile = HasUnusableProfile(copy.full);
    if (copy.sizeFull != QSize(int(copy.full.getWidth()), int(copy.full.getHeight())))
        copy.full.clear();
    return true;
}
