// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MadePictures.h"
#include "PicturePixel.h"
#include "view/DisplayImage.h"

#include <gtest/gtest.h>

namespace {

// Expects the tile to hold the picture's pixels from rc, upright.
void ExpectTile(const fipImage& img, const QImage& tile, const QRect& rc)
{
    // A wrong size returns from this helper at once, so the loops never read outside the tile; the
    // calling test still goes on to its next check.
    ASSERT_EQ(tile.size(), rc.size());
    for (int y = 0; y < rc.height(); ++y)
        for (int x = 0; x < rc.width(); ++x)
            ASSERT_EQ(tile.pixel(x, y), PicturePixel(img, rc.x() + x, rc.y() + y)) << "at " << x << "," << y;
}

// Takes the picture by value, so the conversion leaves the caller's 24-bit picture as it was for
// the other cases.
fipImage Converted(fipImage img, BOOL (fipImage::*convert)())
{
    EXPECT_TRUE((img.*convert)());
    return img;
}

TEST(DisplayImage, TilesEveryBitDepthUpright)
{
    const fipImage colour = madepictures::Gradient(37, 23);
    fipImage bilevel = colour;
    ASSERT_TRUE(bilevel.threshold(100));
    const struct {
        const char* name;
        fipImage img;
        bool bCopied;
    } cases[] = {
        {"24-bit", colour, false},
        {"8-bit grey", Converted(colour, &fipImage::convertToGrayscale), false},
        {"32-bit", Converted(colour, &fipImage::convertTo32Bits), false},
        {"1-bit", bilevel, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDisplayImage display;
        display.Attach(c.img);
        EXPECT_EQ(display.Size(), QSize(37, 23));
        EXPECT_EQ(display.IsCopy(), c.bCopied);
        ExpectTile(c.img, display.Tile(QRect(0, 0, 37, 23)), QRect(0, 0, 37, 23));
        ExpectTile(c.img, display.Tile(QRect(3, 4, 6, 2)), QRect(3, 4, 6, 2));
        // The last column alone: x = 36 of a width of 37, over the full height.
        ExpectTile(c.img, display.Tile(QRect(36, 0, 1, 23)), QRect(36, 0, 1, 23));
    }
}

TEST(DisplayImage, FollowsAPictureReplacedInPlace)
{
    fipImage img = madepictures::Gradient(20, 10);
    CDisplayImage display;
    display.Attach(img);
    img = madepictures::Gradient(8, 30);  // new pixels elsewhere; the old ones are freed
    // The 24-bit display is no copy but refers to the picture's own pixels, so it has to be
    // attached again after the assignment and before any use.
    display.Attach(img);
    EXPECT_EQ(display.Size(), QSize(8, 30));
    // An empty picture may be attached too, and leaves the display null instead of keeping the
    // last size.
    img.clear();
    display.Attach(img);
    EXPECT_TRUE(display.IsNull());
}

}  // namespace
