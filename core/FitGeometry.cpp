// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FitGeometry.h"

#include <algorithm>
#include <cmath>

// Turns a picture's sides and a box into a scale factor or a side length; FitFactor settles on one
// orientation of the box, ReducedSide takes the larger scale of both.
double FitFactor(unsigned width, unsigned height, const CRect& rcBox, bool bBoxAsIs)
{
    const int bw = rcBox.Width();
    const int bh = rcBox.Height();
    int nMaxWidth = bw;
    int nMaxHeight = bh;
    if (!bBoxAsIs) {
        const bool bWide = width > height;
        nMaxWidth = bWide ? std::max(bw, bh) : std::min(bw, bh);
        nMaxHeight = bWide ? std::min(bw, bh) : std::max(bw, bh);
    }
    const double sw = double(nMaxWidth) / width;
    const double sh = double(nMaxHeight) / height;
    return sh < sw ? sh : sw;
}

unsigned FittedSide(unsigned side, double factor)
{
    // A side of 1000 at 0.0004 gives 0.9, cut to 0, hence the floor.
    return std::max(1u, static_cast<unsigned>(side * factor + 0.5));
}

int ReducedSide(unsigned width, unsigned height, QSize box)
{
    const double w = width;
    const double h = height;
    // 4000 by 3000 in 600 by 800 gives 0.15 straight and 0.2 turned, so 800 results.
    const double scale = std::max(std::min(box.width() / w, box.height() / h), std::min(box.width() / h, box.height() / w));
    if (scale <= 0.0 || scale >= 1.0)
        return 0;
    return static_cast<int>(std::ceil(std::max(w, h) * scale));
}
