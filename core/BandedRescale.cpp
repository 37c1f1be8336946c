// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BandedRescale.h"

#include "core/BandedWork.h"
#include "core/PictureSwap.h"

#include <atomic>

namespace {

// Bands shorter than this cost more to hand out than they save.
constexpr int kMinBand = 32;

// The area of src at rc scaled to size by the library into dst at (x, y); false when the
// library could not.
bool PasteScaled(FIBITMAP* src, const CRect& rc, int width, int height, FREE_IMAGE_FILTER filter, FIBITMAP* dst, int x, int y)
{
    FIBITMAP* scaled = FreeImage_RescaleRect(src, width, height, rc.left, rc.top, rc.right, rc.bottom, filter,
                                             FI_RESCALE_OMIT_METADATA);
    const bool bOk = scaled && FreeImage_Paste(dst, scaled, x, y, 256);
    FreeImage_Unload(scaled);
    return bOk;
}

}  // namespace

bool RescaleArea(fipImage& src, const CRect& rc, unsigned width, unsigned height, FREE_IMAGE_FILTER filter, fipImage& dst)
{
    const int w = int(width);
    const int h = int(height);
    const unsigned bpp = src.getBitsPerPixel();
    const bool bBands = src.getImageType() == FIT_BITMAP && (bpp == 24 || bpp == 32) && w <= rc.Width() &&
                        h <= rc.Height() && (w < rc.Width() || h < rc.Height());
    if (!bBands) {
        fipImage scaled;
        scaled = FreeImage_RescaleRect(src, w, h, rc.left, rc.top, rc.right, rc.bottom, filter);
        if (!scaled.isValid())
            return false;
        SwapPictures(dst, scaled);
        return true;
    }
    // Shrinking, the library narrows each row of the area on its own, then shortens each
    // column of the narrowed rows on its own: bands of rows, then bands of columns, give
    // exactly its pixels.
    std::atomic<bool> bOk{true};
    fipImage narrowed;
    FIBITMAP* pColumns = src;   // what the columns are shortened from, at rcColumns
    CRect rcColumns = rc;
    if (w < rc.Width()) {
        if (!narrowed.setSize(FIT_BITMAP, width, unsigned(rc.Height()), bpp))
            return false;
        RunInBands(rc.Height(), kMinBand, [&](int nFirst, int nLast) {
            const CRect rcRows(rc.left, rc.top + nFirst, rc.right, rc.top + nLast);
            if (!PasteScaled(src, rcRows, w, nLast - nFirst, filter, narrowed, 0, nFirst))
                bOk = false;
        });
        pColumns = narrowed;
        rcColumns = CRect(0, 0, w, rc.Height());
    }
    fipImage scaled;
    if (h < rc.Height()) {
        if (!scaled.setSize(FIT_BITMAP, width, height, bpp))
            return false;
        RunInBands(w, kMinBand, [&](int nFirst, int nLast) {
            const CRect rcBand(rcColumns.left + nFirst, rcColumns.top, rcColumns.left + nLast, rcColumns.bottom);
            if (!PasteScaled(pColumns, rcBand, nLast - nFirst, h, filter, scaled, nFirst, 0))
                bOk = false;
        });
    } else {
        SwapPictures(scaled, narrowed);
    }
    if (!bOk || !FreeImage_CloneMetadata(scaled, src))
        return false;
    SwapPictures(dst, scaled);
    return true;
}
