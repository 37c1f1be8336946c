#include "core/DisplayCopy.h"

#include "core/DisplayShrink.h"
#include "core/FitGeometry.h"
#include "core/FittedPicture.h"
#include "core/PictureIO.h"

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

void MakeDisplayCopy(const fipImage& img, QSize size, fipImage& copy)
{
    const unsigned width = unsigned(size.width());
    const unsigned height = unsigned(size.height());
    // With less than half the way to go, as after a reduced-size decode, where fine stripes
    // are gone already, the library's Lanczos filter keeps the copy as sharp as a careful
    // resize of the full picture; area averaging, used for longer ways, loses about 2 dB there.
    const bool bShort = 2 * width > img.getWidth() && 2 * height > img.getHeight();
    if (bShort || !ShrinkForDisplay(img, copy, width, height)) {
        copy = img;
        if (copy.getWidth() != width || copy.getHeight() != height)
            copy.rescale(width, height, bShort ? FILTER_LANCZOS3 : FILTER_BILINEAR);
    }
}

bool LoadDisplayCopy(DisplayCopy& copy, const QString& path, const CRect& rcView)
{
    // Reduced for the view turned either way, which covers the fit of the view as it stands.
    if (!LoadPictureReduced(copy.full, path, rcView.Width(), rcView.Height()))
        return false;
    copy.sizeFull = FullPictureSize(copy.full);
    MakeDisplayCopy(copy.full, DisplaySize(copy.sizeFull, rcView, copy.dScale), copy.img);
    if (copy.sizeFull != QSize(int(copy.full.getWidth()), int(copy.full.getHeight())))
        copy.full.clear();
    return true;
}
