#include "support/MadePictures.h"
#include "PicturePixel.h"
#include "view/DisplayImage.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Draws img through CDisplayImage onto a grey canvas, with its corner at origin.
QImage Render(const fipImage& img, QSize canvas, QPoint origin, const QRect& rcTarget)
{
    CDisplayImage display;
    display.Attach(img);
    QImage out(canvas, QImage::Format_RGB32);
    out.fill(Qt::gray);
    QPainter painter(&out);
    display.Draw(painter, rcTarget, origin);
    return out;
}

void ExpectSamePixels(const fipImage& img, const QImage& out, QPoint origin)
{
    const int w = static_cast<int>(img.getWidth());
    const int h = static_cast<int>(img.getHeight());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(out.pixel(origin + QPoint(x, y)), PicturePixel(img, x, y)) << "at " << x << "," << y;
}

fipImage Converted(fipImage img, BOOL (fipImage::*convert)())
{
    EXPECT_TRUE((img.*convert)());
    return img;
}

TEST(DisplayImage, DrawsEveryBitDepthUprightOneToOne)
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
        ExpectSamePixels(c.img, Render(c.img, QSize(50, 40), QPoint(5, 7), QRect(0, 0, 50, 40)), QPoint(5, 7));
    }
}

TEST(DisplayImage, DrawsOnlyTheTargetedPart)
{
    const fipImage img = madepictures::Gradient(40, 30);
    const QImage out = Render(img, QSize(40, 30), QPoint(-10, -5), QRect(3, 4, 6, 2));  // scrolled by (10, 5)
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool bInside = QRect(3, 4, 6, 2).contains(x, y);
            const QRgb expected = bInside ? PicturePixel(img, x + 10, y + 5) : QColor(Qt::gray).rgb();
            ASSERT_EQ(out.pixel(x, y), expected) << "at " << x << "," << y;
        }
}

TEST(DisplayImage, FollowsAPictureReplacedInPlace)
{
    fipImage img = madepictures::Gradient(20, 10);
    CDisplayImage display;
    display.Attach(img);
    img = madepictures::Gradient(8, 30);  // new pixels elsewhere; the old ones are freed
    display.Attach(img);
    EXPECT_EQ(display.Size(), QSize(8, 30));
    img.clear();
    display.Attach(img);
    EXPECT_TRUE(display.IsNull());
}

}  // namespace
