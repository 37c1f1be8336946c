// SPDX-License-Identifier: GPL-3.0-or-later
// The crop shapes' geometry by tables: the setting, the ratio on a picture, a ratio fitted into
// a frame and dragged from a corner, the largest frame inside a levelled picture, and the
// levelling a line asks for.
#include "core/CropShape.h"
#include "support/QtPrinters.h"

#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>

namespace {

inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << '(' << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ')';
}

TEST(CropShape, SettingReadsBackAndAnythingElseIsFree)
{
    // Each text has to survive the way to a CropShape and back. 7:3 shows that ratios are not
    // limited to a list of common ones, and 1000 is the largest side accepted.
    for (const char* setting : {"free", "original", "1:1", "4:5", "16:9", "7:3", "1000:1"})
        EXPECT_EQ(CropShapeSetting(CropShapeFromSetting(setting)), setting);
    // Refused here are other letter case, a zero or missing side, a side above 1000, a sign, a
    // third part, another separator, a leading space and a fraction. All of them give the default
    // shape, which is free.
    for (const char* setting : {"", "Free", "0:3", "3:0", "3:", ":3", "1001:2", "-4:5", "4:5:6", "4/5", " 4:5", "1.5:1"})
        EXPECT_EQ(CropShapeFromSetting(setting), CropShape()) << setting;
}

TEST(CropShape, RatioLiesAlongThePictureUnlessTurned)
{
    // One ratio is written shorter side first and the other longer side first, to show that the
    // order in the setting does not decide the direction: 4:5 on a 600 x 400 picture gives 5 / 4 =
    // 1.25.
    const CropShape r45{CropShape::ratio, 4, 5};
    const CropShape r169{CropShape::ratio, 16, 9};
    const struct {
        CropShape shape;
        QSize picture;
        bool bTurned;
        // Width divided by height; 0 stands for a free shape, which has no ratio, turned or not.
        double aspect;
    } cases[] = {
        {{}, {600, 400}, false, 0.0},
        {{}, {600, 400}, true, 0.0},
        {{CropShape::original}, {600, 400}, false, 1.5},
        {{CropShape::original}, {400, 600}, false, 400.0 / 600},
        {{CropShape::original}, {600, 400}, true, 400.0 / 600},
        {r45, {600, 400}, false, 1.25},   // the longer side along the picture's
        {r45, {400, 600}, false, 0.8},
        {r45, {400, 600}, true, 1.25},
        {r169, {500, 500}, false, 16.0 / 9},  // a square picture counts as landscape
        {r169, {500, 500}, true, 9.0 / 16},
        {{CropShape::ratio, 1, 1}, {400, 600}, true, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CropAspect(c.shape, c.picture, c.bTurned), c.aspect)
            << CropShapeSetting(c.shape).toStdString() << " on " << c.picture.width() << "x" << c.picture.height();
}

TEST(CropShape, FitAspectCentresTheLargestFrameOfTheRatio)
{
    // The frame keeps the side that limits it and is centred along the other. A 300 x 200
    // rectangle at 1.0 becomes 200 x 200, moved in by 50 to start at 60. When the space left over
    // is odd, the half pixel is dropped: 100 x 400 at 0.8 is 125 high, and 137.5 becomes 137.
    const struct {
        CRect rc;
        double aspect;
        CRect fitted;
    } cases[] = {
        {{10, 20, 310, 220}, 0.0, {10, 20, 310, 220}},  // free: as it is
        {{10, 20, 310, 220}, 1.0, {60, 20, 260, 220}},
        {{10, 20, 310, 220}, 16.0 / 9, {10, 35, 310, 204}},  // 300 / 1.78 = 168.75 rounds to 169
        {{0, 0, 100, 400}, 0.8, {0, 137, 100, 262}},
        {{0, 0, 101, 101}, 1.0, {0, 0, 101, 101}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitAspect(c.rc, c.aspect), c.fitted);
}

TEST(CropShape, DragAspectGrowsFromTheAnchorToCoverTheMouseWithinThePicture)
{
    // The far sides for the "held by" cases: a frame that would pass them shrinks in both
    // directions to keep its ratio. From (100, 200) at 1.0 the mouse asks for 290, but 100 pixels
    // remain below, so the frame is 100 x 100.
    const QSize picture(400, 300);
    const struct {
        const char* what;
        // The anchor is the corner that stays put and pt is the mouse. Going up left from (200,
        // 200) to (150, 120) spans 50 x 80; at 1.25 a height of 80 needs a width of 100, so the
        // frame reaches left to 100, past the mouse.
        QPoint anchor, pt;
        double aspect;
        // With a single axis the mouse's other coordinate is ignored. The right edge dragged to x
        // = 180 makes the frame 80 wide and 80 / 0.8 = 100 high, though the mouse is at y = 20.
        DragAxes axes;
        CRect rc;
    } cases[] = {
        {"down right, wider than asked", {100, 100}, {200, 150}, 1.0, DragAxes::both, {100, 100, 200, 200}},
        {"down right, taller than asked", {100, 100}, {150, 200}, 1.0, DragAxes::both, {100, 100, 200, 200}},
        {"up left", {200, 200}, {150, 120}, 1.25, DragAxes::both, {100, 120, 200, 200}},
        {"up right", {100, 200}, {180, 190}, 2.0, DragAxes::both, {100, 160, 180, 200}},
        {"held by the bottom", {100, 200}, {390, 210}, 1.0, DragAxes::both, {100, 200, 200, 300}},
        {"held by the right", {300, 10}, {390, 290}, 0.5, DragAxes::both, {300, 10, 400, 210}},
        {"held by the left", {50, 100}, {-30, 100}, 1.0, DragAxes::both, {0, 100, 50, 150}},
        {"right edge", {100, 100}, {180, 20}, 0.8, DragAxes::x, {100, 100, 180, 200}},
        {"left edge", {200, 100}, {120, 280}, 0.8, DragAxes::x, {120, 100, 200, 200}},
        {"bottom edge", {100, 100}, {20, 180}, 1.5, DragAxes::y, {100, 100, 220, 180}},
        {"top edge", {100, 200}, {20, 120}, 1.5, DragAxes::y, {100, 120, 220, 200}},
        {"bottom edge held by the right", {300, 100}, {20, 290}, 1.0, DragAxes::y, {300, 100, 400, 200}},
        {"no size", {100, 100}, {100, 100}, 1.0, DragAxes::both, {100, 100, 100, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DragAspect(c.anchor, c.pt, c.aspect, picture, c.axes), c.rc) << c.what;
}

// The corners of an upright rectangle centred on a picture turned about its centre, taken back
// into the picture's own axes, lie within its half sides (plus eps).
bool InsideTurned(const QRectF& rc, QSizeF picture, double degrees, double eps)
{
    const double a = qDegreesToRadians(degrees);
    // Testing the corners is enough: the picture is convex, so a rectangle whose corners lie
    // inside it lies inside altogether.
    for (const QPointF corner : {rc.topLeft(), rc.topRight(), rc.bottomLeft(), rc.bottomRight()}) {
        // The direction of this rotation does not affect the answer for a frame centred on the
        // origin, whose corners mirror each other.
        const double x = corner.x() * std::cos(a) - corner.y() * std::sin(a);
        const double y = corner.x() * std::sin(a) + corner.y() * std::cos(a);
        if (std::abs(x) > picture.width() / 2 + eps || std::abs(y) > picture.height() / 2 + eps)
            return false;
    }
    return true;
}

QRectF Scaled(const QRectF& rc, double factor)
{
    // Scaling the corner along with the size keeps a frame centred on the origin centred. Scaling
    // the size alone would push it out to the right and down.
    return QRectF(rc.topLeft() * factor, rc.size() * factor);
}

TEST(CropShape, LargestInTurnedFitsTouchesAndNothingLargerFits)
{
    const QSizeF pictures[] = {{6000, 4000}, {4000, 6000}, {1000, 1000}, {3000, 500}, {641, 480}};
    const double angles[] = {0, 0.5, 1, 3, -3, 7, 10, -10, 30, 45, 90};
    const double aspects[] = {1.0, 0.8, 1.5, 16.0 / 9, 4.0 / 3};
    for (const QSizeF picture : pictures) {
        for (const double degrees : angles) {
            SCOPED_TRACE(testing::Message() << picture.width() << "x" << picture.height() << " at " << degrees);
            // Absolute values, because a turn by 3 and one by -3 leave room for the same frame. A
            // frame of height h and ratio a spans h(ac + s) along the picture's width and h(as +
            // c) along its height. For 6000 x 4000 at 90 degrees and 1.5 that allows min(6000,
            // 4000 / 1.5), about 2667.
            const double s = std::abs(std::sin(qDegreesToRadians(degrees)));
            const double c = std::abs(std::cos(qDegreesToRadians(degrees)));
            for (const double aspect : aspects) {
                const QRectF rc = LargestInTurned(picture, degrees, aspect);
                // The closed form: the height the two sides of the picture allow, the smaller.
                const double height = std::min(picture.width() / (aspect * c + s), picture.height() / (aspect * s + c));
                EXPECT_NEAR(rc.height(), height, 1e-6);
                EXPECT_NEAR(rc.width() / rc.height(), aspect, 1e-9);
                EXPECT_NEAR(rc.center().x(), 0.0, 1e-9);
                EXPECT_TRUE(InsideTurned(rc, picture, degrees, 1e-6)) << aspect;
                // Growing the frame by a ten-thousandth must push a corner out, so it really
                // touches the picture's edge. No tolerance is given here, since it could hide the
                // overlap.
                EXPECT_FALSE(InsideTurned(Scaled(rc, 1.0001), picture, degrees, 0.0)) << aspect;
            }
            // Of any shape: inside, and no ratio gives a larger area (a centred frame of a
            // ratio is the largest of it, the picture being symmetric about its centre).
            const QRectF largest = LargestInTurned(picture, degrees, 0.0);
            EXPECT_TRUE(InsideTurned(largest, picture, degrees, 1e-6));
            const double area = largest.width() * largest.height();
            // Steps of one percent try about 600 ratios from 0.05 to 20. The tiny allowance in the
            // comparison is for rounding, when a ratio comes close to the best one.
            for (double aspect = 0.05; aspect < 20.0; aspect *= 1.01) {
                const QRectF rc = LargestInTurned(picture, degrees, aspect);
                EXPECT_LE(rc.width() * rc.height(), area * (1 + 1e-9)) << aspect;
            }
        }
    }
}

TEST(CropShape, PixelsInsideRoundsInwardsAndKeepsTheMargin)
{
    // The frame is relative to the picture's centre, so half the picture's size is added before
    // rounding inwards. Across 300 pixels, 49.6 goes up to 50 and 250.4 down to 250; across 301
    // they are 50.1 and 250.9, giving 51 and 250. A margin of 1 then moves each side in by one
    // more pixel.
    const QRectF centred(-100.4, -50.5, 200.8, 101.0);
    EXPECT_EQ(PixelsInside(centred, QSize(300, 200), 0), CRect(50, 50, 250, 150));
    EXPECT_EQ(PixelsInside(centred, QSize(301, 200), 0), CRect(51, 50, 250, 150));  // centre 150.5
    EXPECT_EQ(PixelsInside(centred, QSize(300, 200), 1), CRect(51, 51, 249, 149));
}

TEST(CropShape, LevellingTurnsALineToTheNearerOfLevelAndUpright)
{
    // Positive angles turn counter-clockwise. A line at 44 degrees is nearer to level and needs
    // -44; one at 46 is nearer to upright and needs 90 - 46 = 44. So the answers here stay within
    // 45 degrees either way.
    const auto line = [](double degrees, double length = 200.0) {
        // From the origin, counter-clockwise from the right on the screen (y downwards).
        const double a = qDegreesToRadians(degrees);
        // The sine is subtracted because y grows downwards on the screen while the angle is
        // counted counter-clockwise.
        return std::pair(QPointF(50, 50), QPointF(50 + length * std::cos(a), 50 - length * std::sin(a)));
    };
    const struct {
        double line;
        double levelling;
    } cases[] = {
        {0, 0}, {3, -3}, {-3, 3}, {25, -25}, {44, -44}, {46, 44}, {80, 10}, {90, 0}, {-80, -10}, {100, -10},
        {177, 3}, {183, -3},  // drawn leftwards: the same line
    };
    for (const auto& c : cases) {
        const auto [a, b] = line(c.line);
        EXPECT_NEAR(LevellingForLine(a, b), c.levelling, 1e-9) << c.line;
        EXPECT_NEAR(LevellingForLine(b, a), c.levelling, 1e-9) << c.line << " reversed";
    }
    // Two equal points give no direction, so no levelling is asked for.
    EXPECT_EQ(LevellingForLine({10, 10}, {10, 10}), 0.0);
}

}  // namespace
