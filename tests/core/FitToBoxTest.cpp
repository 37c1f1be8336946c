// SPDX-License-Identifier: GPL-3.0-or-later
// The size box in pixels and fitting pictures into it.
#include "DocFixture.h"
#include "core/DisplayShrink.h"
#include "core/PictureDamage.h"

#include <climits>

using FitToBox = DocFixture;

namespace {

// The whole of a picture, as a save without a crop rectangle cuts it.
CRect Whole(const fipImage& img)
{
    return CRect(0, 0, int(img.getWidth()), int(img.getHeight()));
}

}  // namespace

TEST_F(FitToBox, PixelBoxFromTenthsOfEachUnit)
{
    struct Case {
        int nHeight, nWidth, nUnits;
        QPoint ppi;
        CRect expected;
    } const cases[] = {
        {4000, 6000, 2, {96, 96}, {0, 0, 600, 400}},
        {6005, 6009, 2, {96, 96}, {0, 0, 600, 600}},    // pixels are truncated, not rounded
        {40, 60, 0, {96, 96}, {0, 0, 576, 384}},
        {41, 41, 0, {96, 96}, {0, 0, 394, 394}},        // 393.6 rounds up
        {100, 100, 1, {96, 96}, {0, 0, 378, 378}},      // 10 cm
        {10, 10, 0, {96, 120}, {0, 0, 96, 120}},        // the two axes apart
        {4000, 6000, 0, {96, 96}, {0, 0, 57600, 38400}},
        {4000, 6000, 7, {96, 96}, {0, 0, 600, 400}},    // unknown units count as pixels
        {4000, 6000, -1, {96, 96}, {0, 0, 600, 400}},
        {-4000, 6000, 2, {96, 96}, {0, 0, 600, 0}},     // sizes below 0 count as 0
        {40, -60, 0, {96, 96}, {0, 0, 0, 384}},
        {0, 0, 1, {96, 96}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight << " units " << c.nUnits);
        host.ppi = c.ppi;
        EXPECT_EQ(doc->ComputePixelBox(c.nHeight, c.nWidth, SizeUnits(c.nUnits)), c.expected);
    }
    // Products beyond 32 bits neither wrap nor turn negative.
    const CRect huge = doc->ComputePixelBox(INT_MAX, INT_MAX, unitsInches);
    EXPECT_EQ(huge.right, INT_MAX);
    EXPECT_EQ(huge.bottom, INT_MAX);
}

TEST_F(FitToBox, ScalesDownIntoTheBoxTurnedOrAsIs)
{
    doc->m_imgFull = madepictures::Gradient(8, 8);
    struct Case {
        unsigned width, height;
        CRect box;
        bool bBoxAsIs;
        double factor;
        unsigned newWidth, newHeight;
    } const cases[] = {
        {3000, 2000, {0, 0, 600, 400}, false, 0.2, 600, 400},
        {2000, 3000, {0, 0, 600, 400}, false, 0.2, 400, 600},
        {1600, 1200, {0, 0, 600, 400}, false, 1.0 / 3, 533, 400},
        {1199, 800, {0, 0, 600, 400}, false, 0.5, 600, 400},    // 599.5 rounds up
        {1000, 1000, {0, 0, 600, 400}, false, 0.4, 400, 400},   // square counts as upright
        {500, 300, {0, 0, 600, 400}, false, 1.0, 500, 300},     // never enlarged
        {600, 400, {0, 0, 600, 400}, false, 1.0, 600, 400},     // exactly the box
        {3000, 2000, {0, 0, 400, 600}, false, 0.2, 600, 400},   // a portrait box turns too
        {3000, 2000, {0, 0, 800, 600}, true, 800.0 / 3000, 800, 533},
        {2000, 3000, {0, 0, 800, 600}, true, 0.2, 400, 600},
        {3000, 2000, {0, 0, 600, 0}, false, 0.0, 3000, 2000},   // no room: nothing scaled
        {3000, 2000, {0, 0, 600, -400}, false, 0.0, 3000, 2000},
        {3000, 2000, {0, 0, -600, -400}, true, 0.0, 3000, 2000},
        {1, 5000, {0, 0, 600, 400}, false, 0.12, 1, 600},       // never below one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " into " << c.box.Width() << " x "
                                        << c.box.Height() << (c.bBoxAsIs ? " as is" : " turned"));
        fipImage img = madepictures::Gradient(c.width, c.height);
        fipImage fitted;
        EXPECT_DOUBLE_EQ(doc->FitToBox(img, Whole(img), fitted, c.box, c.bBoxAsIs), c.factor);
        EXPECT_EQ(fitted.getWidth(), c.newWidth);
        EXPECT_EQ(fitted.getHeight(), c.newHeight);
    }
}

TEST_F(FitToBox, DoesNothingWithoutACurrentPicture)
{
    fipImage img = madepictures::Gradient(3000, 2000);
    fipImage fitted;
    EXPECT_EQ(doc->FitToBox(img, Whole(img), fitted, CRect(0, 0, 600, 400), false), 0.0);
    EXPECT_EQ(fitted.getWidth(), 3000u);
}

TEST_F(FitToBox, DisplayCopyHasTheFitSizeAndLooksLikeThePicture)
{
    doc->m_rcView = CRect(0, 0, 640, 400);
    fipImage colour = madepictures::Gradient(2000, 1500);
    fipImage grey = colour;
    grey.convertToGrayscale();
    fipImage alpha = colour;
    alpha.convertTo32Bits();
    fipImage rgb16 = colour;
    rgb16.convertToType(FIT_RGB16);
    for (const fipImage* picture : {&colour, &grey, &alpha, &rgb16}) {
        SCOPED_TRACE(testing::Message() << picture->getBitsPerPixel() << " bits");
        doc->m_imgFull = *picture;
        doc->FitDisplayCopy();
        EXPECT_DOUBLE_EQ(doc->m_dScale, 400.0 / 1500);
        fipImage reference;
        EXPECT_DOUBLE_EQ(doc->FitToBox(doc->m_imgFull, Whole(doc->m_imgFull), reference, doc->m_rcView, true), doc->m_dScale);
        ASSERT_EQ(doc->m_imgFit.getWidth(), reference.getWidth());
        ASSERT_EQ(doc->m_imgFit.getHeight(), reference.getHeight());
        ASSERT_EQ(doc->m_imgFit.getBitsPerPixel(), reference.getBitsPerPixel());
        // Byte for byte within a few levels of the bilinear fit of the whole picture.
        const unsigned lineBytes = reference.getLine();
        for (unsigned y = 0; y < reference.getHeight(); y += 37) {
            const BYTE* fit = doc->m_imgFit.getScanLine(y);
            const BYTE* ref = reference.getScanLine(y);
            for (unsigned i = 0; i < lineBytes; ++i)
                ASSERT_NEAR(fit[i], ref[i], 4) << "line " << y << " byte " << i;
        }
    }
}

namespace {

// A 24-bit picture of 1-pixel black and white stripes, across (columns) or along (rows).
fipImage Stripes(unsigned width, unsigned height, bool bColumns)
{
    fipImage img(FIT_BITMAP, width, height, 24);
    for (unsigned y = 0; y < height; ++y) {
        BYTE* line = img.getScanLine(y);
        for (unsigned x = 0; x < width; ++x)
            std::fill_n(line + 3 * x, 3, BYTE(((bColumns ? x : y) % 2) * 255));
    }
    return img;
}

// The lowest and highest byte of a picture, its outermost pixels aside: at an edge where the
// stripes end on a part of a pixel, the copy rightly shows a little more of one colour.
std::pair<int, int> InnerRange(const fipImage& img)
{
    int low = 255;
    int high = 0;
    const unsigned bytes = img.getBitsPerPixel() / 8;
    for (unsigned y = 1; y + 1 < img.getHeight(); ++y) {
        const BYTE* line = img.getScanLine(y);
        for (unsigned i = bytes; i + bytes < img.getLine(); ++i) {
            low = std::min(low, int(line[i]));
            high = std::max(high, int(line[i]));
        }
    }
    return {low, high};
}

}  // namespace

TEST_F(FitToBox, DisplayCopyOfFineStripesIsAnEvenGrey)
{
    // Shrink factors whole and odd, fractional, and just above a power of two.
    const struct {
        unsigned width, height;
        CRect view;
    } cases[] = {
        {1500, 900, {0, 0, 500, 300}},
        {1999, 1333, {0, 0, 640, 400}},
        {1100, 1100, {0, 0, 520, 520}},
    };
    for (const auto& c : cases) {
        for (const bool bColumns : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (bColumns ? " columns" : " rows"));
            doc->m_rcView = c.view;
            doc->m_imgFull = Stripes(c.width, c.height, bColumns);
            doc->FitDisplayCopy();
            ASSERT_LT(doc->m_imgFit.getWidth(), c.width);
            const auto [low, high] = InnerRange(doc->m_imgFit);
            EXPECT_GE(low, 120);
            EXPECT_LE(high, 135);
        }
    }
}

TEST(DisplayShrink, PixelsAreMeansOfTheAreasTheyCover)
{
    // Three grey levels shrunk to two pixels: each covers one and a half source pixels.
    fipImage src(FIT_BITMAP, 3, 1, 24);
    const BYTE levels[] = {0, 90, 180};
    for (unsigned x = 0; x < 3; ++x)
        std::fill_n(src.getScanLine(0) + 3 * x, 3, levels[x]);
    fipImage dst;
    ASSERT_TRUE(ShrinkForDisplay(src, dst, 2, 1));
    ASSERT_EQ(dst.getWidth(), 2u);
    ASSERT_EQ(dst.getHeight(), 1u);
    EXPECT_EQ(dst.getScanLine(0)[0], 30);   // (0 + 90 / 2) / 1.5
    EXPECT_EQ(dst.getScanLine(0)[3], 150);  // (90 / 2 + 180) / 1.5
}

TEST(DisplayShrink, LanczosGivesTheLibrarysLanczosPixelsAndKeepsTheMetadata)
{
    // Over a short way, as after a reduced-size decode, on a photo's fine detail; the library
    // rounds between its two passes, so a pixel may differ by a level or two.
    fipImage photo = madepictures::PhotoMosaic(300, 200);
    ASSERT_TRUE(photo.isValid());
    MarkDamaged(photo, QStringLiteral("damaged picture: test"));
    fipImage grey = photo;
    fipImage rgba = photo;
    ASSERT_TRUE(grey.convertToGrayscale() && rgba.convertTo32Bits());
    for (fipImage* src : {&photo, &grey, &rgba}) {
        SCOPED_TRACE(testing::Message() << src->getBitsPerPixel() << " bits");
        fipImage ours;
        ASSERT_TRUE(ShrinkLanczos(*src, ours, 241, 163));
        fipImage library = *src;
        ASSERT_TRUE(library.rescale(241, 163, FILTER_LANCZOS3));
        ASSERT_EQ(ours.getWidth(), 241u);
        ASSERT_EQ(ours.getHeight(), 163u);
        ASSERT_EQ(ours.getBitsPerPixel(), src->getBitsPerPixel());
        int nMaxDifference = 0;
        for (unsigned y = 0; y < 163; ++y)
            for (unsigned i = 0; i < ours.getLine(); ++i)
                nMaxDifference = std::max(nMaxDifference, std::abs(ours.getScanLine(y)[i] - library.getScanLine(y)[i]));
        EXPECT_LE(nMaxDifference, 2);
        EXPECT_EQ(DamageOf(ours), DamageOf(*src));
    }
    // A picture of another kind is left to the library.
    fipImage deep(FIT_UINT16, 40, 30, 16);
    fipImage untouched;
    EXPECT_FALSE(ShrinkLanczos(deep, untouched, 30, 20));
    EXPECT_FALSE(untouched.isValid());
}
