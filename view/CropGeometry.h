// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of the crop rectangle, in displayed-picture pixels: when it counts, which of
// its zones a point grabs, and which pixels its inverting frame covers.
#include "framework/Rect.h"

#include <QPoint>
#include <QRegion>
#include <QSize>

enum CropZone : int {
    zoneNone = 0,         // no drag
    zoneMove = 1,         // moves the whole rectangle
    zoneNew = 2,          // starts a new rectangle
    zoneTop = 3,
    zoneBottom = 4,
    zoneLeft = 5,
    zoneRight = 6,
    zoneTopLeft = 7,
    zoneTopRight = 8,
    zoneBottomLeft = 9,
    zoneBottomRight = 10,
};

// A crop rectangle counts when, corners in order, it covers more than 150 pixels and lies
// wholly inside the picture (0, 0, size).
bool IsCropValid(const CRect& rcCrop, QSize picture);

// How far either side of an edge the edge can be grabbed, in logical pixels of the screen.
constexpr int kGripWidth = 4;

// The zone of a valid rectangle that the picture point pt grabs: the rectangle's inside
// (nGrip pixels in from its edges) moves it, the bands nGrip pixels either side of an edge
// resize it, anything else starts a new rectangle. Overlapping bands of a thin rectangle go
// top before bottom before right before left, and the left corner before the right one.
CropZone HitTestZone(const CRect& rcCrop, QPoint pt, int nGrip = kGripWidth);

// The crop frame's outlines: the rectangle's own (columns left to right - 1, rows top to
// bottom - 1) and, when it is more than one pixel across both ways, the ones a pixel outside
// and a pixel inside it. The corners are put in order first.
struct CropFrameOutlines {
    QRegion outside;
    QRegion own;
    QRegion inside;
};
CropFrameOutlines CropFrameParts(CRect rc);
// All the pixels of the frame: the three outlines together.
QRegion CropFrameRegion(CRect rc);
// The guides that divide a frame in thirds while it is drawn or adjusted: two columns and two
// rows of single pixels inside the frame's inner line; nothing for a frame too small to hold them.
QRegion CropGuideRegion(CRect rc);
// The part of the picture (0, 0, size) that is shown dimmed: all of it outside a valid crop
// rectangle; nothing while the rectangle does not count.
QRegion CropShadeRegion(CRect rc, QSize picture);
