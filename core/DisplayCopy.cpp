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
    if (QSize(int(img.getWidth()), int(img.getHeight())) == size || !ShrinkForDisplay(img, copy, unsigned(size.width()), unsigned(size.height())))
        copy = img;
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
