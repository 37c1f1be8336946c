// SPDX-License-Identifier: GPL-3.0-or-later
// Sharpening for the screen: each step raises the contrast at an edge more than the one below
// it, and leaves flat areas as they are.
#include "core/ScreenSharpening.h"

#include <gtest/gtest.h>

namespace {

// A chart of 64 x 32: grey 60 left of column 32, grey 190 from it on.
fipImage EdgeChart(unsigned bpp)
{
    fipImage img(FIT_BITMAP, 64, 32, bpp);
    const unsigned channels = bpp / 8;
    for (unsigned y = 0; y < img.getHeight(); ++y) {
        BYTE* row = img.getScanLine(y);
        for (unsigned x = 0; x < img.getWidth(); ++x)
            std::fill_n(row + x * channels, channels, BYTE(x < 32 ? 60 : 190));
    }
    return img;
}

// The darkest and lightest values of the middle row, and whether the first and last eight
// columns hold their grey.
struct Edge {
    int darkest = 255;
    int lightest = 0;
    bool bFlatKept = true;
};

Edge EdgeOf(const fipImage& img)
{
    const unsigned channels = img.getBitsPerPixel() / 8;
    const BYTE* row = img.getScanLine(img.getHeight() / 2);
    Edge edge;
    for (unsigned i = 0; i < img.getWidth() * channels; ++i) {
        edge.darkest = std::min<int>(edge.darkest, row[i]);
        edge.lightest = std::max<int>(edge.lightest, row[i]);
        const unsigned x = i / channels;
        if ((x < 8 && row[i] != 60) || (x >= img.getWidth() - 8 && row[i] != 190))
            edge.bFlatKept = false;
    }
    return edge;
}

}  // namespace

TEST(ScreenSharpening, EachStepRaisesTheEdgeMoreAndLeavesFlatAreasFlat)
{
    for (const unsigned bpp : {24u, 8u}) {
        SCOPED_TRACE(bpp);
        int lastContrast = -1;
        for (const Sharpening step : {Sharpening::none, Sharpening::low, Sharpening::standard, Sharpening::high}) {
            SCOPED_TRACE(int(step));
            fipImage img = EdgeChart(bpp);
            SharpenForScreen(img, step);
            const Edge edge = EdgeOf(img);
            EXPECT_TRUE(edge.bFlatKept);
            EXPECT_GT(edge.lightest - edge.darkest, lastContrast);
            lastContrast = edge.lightest - edge.darkest;
        }
        EXPECT_LT(lastContrast, 255);  // no step clips the edge to black and white: no halos
    }
}
