// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/CropGeometry.h"

#include <QRect>
#include <gtest/gtest.h>

namespace {

struct ValidCase {
    CRect rc;
    bool bValid;
};

TEST(CropGeometry, ValidityNeedsMoreThan150PixelsWhollyInsideThePicture)
{
    const QSize picture(300, 200);
    const ValidCase cases[] = {
        {{10, 10, 20, 25}, false},     // 10 x 15 = 150
        {{10, 10, 161, 11}, true},     // 151 x 1
        {{161, 11, 10, 10}, true},     // corners out of order count once put in order
        {{0, 0, 300, 200}, true},      // the whole picture
        {{1, 0, 301, 200}, false},     // one column beyond the right edge
        {{-1, 10, 100, 100}, false},   // one column before the left edge
        {{0, 0, 0, 0}, false},
        {{100000, 100000, 0, 0}, false},  // a huge area does not overflow into validity
    };
    for (const ValidCase& c : cases)
        EXPECT_EQ(IsCropValid(c.rc, picture), c.bValid) << c.rc.left << "," << c.rc.top << "," << c.rc.right << "," << c.rc.bottom;
}

struct ZoneCase {
    int x, y;
    CropZone zone;
};

void ExpectZones(const CRect& rc, std::initializer_list<ZoneCase> cases)
{
    for (const ZoneCase& c : cases)
        EXPECT_EQ(HitTestZone(rc, QPoint(c.x, c.y)), c.zone) << "at " << c.x << "," << c.y;
}

TEST(CropGeometry, EdgesAreGrabbedFromFourPixelsOutsideToThreeInside)
{
    // Left and top edges from 4 outside to 3 inside; right and bottom from 4 inside to 3 outside.
    ExpectZones({100, 100, 200, 180}, {
        {95, 140, zoneNew},  {96, 140, zoneLeft},   {103, 140, zoneLeft},  {104, 140, zoneMove},
        {150, 95, zoneNew},  {150, 96, zoneTop},    {150, 103, zoneTop},   {150, 104, zoneMove},
        {195, 140, zoneMove}, {196, 140, zoneRight}, {203, 140, zoneRight}, {204, 140, zoneNew},
        {150, 175, zoneMove}, {150, 176, zoneBottom}, {150, 183, zoneBottom}, {150, 184, zoneNew},
        {96, 96, zoneTopLeft},  {100, 104, zoneTopLeft}, {100, 105, zoneLeft}, {104, 100, zoneTopLeft},
        {105, 100, zoneTop},    {200, 100, zoneTopRight}, {203, 104, zoneTopRight},
        {100, 180, zoneBottomLeft}, {200, 180, zoneBottomRight}, {203, 183, zoneBottomRight},
    });
}

TEST(CropGeometry, ThinRectangleGivesOverlapsToTopThenBottomThenRightThenLeft)
{
    // Six rows high: rows 102 to 104 are within 4 of both edges and belong to the top.
    ExpectZones({100, 100, 300, 106}, {
        {150, 96, zoneTop}, {150, 104, zoneTop}, {150, 105, zoneBottom}, {150, 109, zoneBottom},
        {150, 110, zoneNew}, {100, 103, zoneTopLeft}, {100, 106, zoneBottomLeft}, {300, 103, zoneTopRight},
    });
    // Six columns wide: columns 102 to 104 belong to the right edge.
    ExpectZones({100, 100, 106, 300}, {
        {101, 150, zoneLeft}, {102, 150, zoneRight}, {104, 150, zoneRight}, {109, 150, zoneRight},
    });
    // A corner band reaching both sides of a thin rectangle takes the left corner first.
    ExpectZones({100, 100, 105, 300}, {{102, 100, zoneTopLeft}, {102, 300, zoneBottomLeft}});
}

int PixelCount(const QRegion& region)
{
    int n = 0;
    for (const QRect& rc : region)
        n += rc.width() * rc.height();
    return n;
}

TEST(CropGeometry, FrameIsThreeOutlinesOrOneForAThinRectangle)
{
    const QRegion frame = CropFrameRegion({10, 10, 20, 20});
    EXPECT_EQ(frame.boundingRect(), QRect(9, 9, 12, 12));
    EXPECT_EQ(PixelCount(frame), 44 + 36 + 28);
    EXPECT_TRUE(frame.contains(QPoint(9, 9)) && frame.contains(QPoint(19, 19)) && frame.contains(QPoint(11, 18)));
    EXPECT_FALSE(frame.contains(QPoint(12, 12)) || frame.contains(QPoint(20, 21)));
    EXPECT_EQ(CropFrameRegion({20, 20, 10, 10}), frame);  // corners put in order first

    EXPECT_EQ(CropFrameRegion({10, 10, 161, 11}), QRegion(10, 10, 151, 1));  // single outline only
    EXPECT_EQ(PixelCount(CropFrameRegion({10, 10, 12, 30})), 2 * 20 + 2 * 4 + 2 * 20);  // no inner outline
    EXPECT_TRUE(CropFrameRegion({40, 40, 40, 40}).isEmpty());
}

}  // namespace
