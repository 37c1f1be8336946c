// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of the crop frame and the geometry that holds a frame to it: a ratio fitted into a
// rectangle, a frame dragged from a fixed corner, the largest frame inside a levelled picture,
// and the levelling that a line drawn on the picture asks for. Pure functions; coordinates are
// pixels with y counted downwards, rectangles with right and bottom exclusive.
#include "framework/Rect.h"

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

// Free: any frame. Original: the picture's own ratio. Ratio: nWidth : nHeight (1:1, 4:5, ...).
struct CropShape {
    enum Kind { free, original, ratio };
    Kind kind = free;
    int nWidth = 0;
    int nHeight = 0;
    bool operator==(const CropShape&) const = default;
};

// The "CropRatio" setting: "free", "original" or "W:H" with whole numbers from 1 to 1000;
// anything else reads as free.
CropShape CropShapeFromSetting(const QString& setting);
QString CropShapeSetting(const CropShape& shape);

// The frame's width over its height on a picture of that size, 0 for any. A shape's longer
// side lies along the picture's longer side (a square picture counts as landscape); bTurned
// lies it the other way.
double CropAspect(const CropShape& shape, QSize picture, bool bTurned);

// The largest rectangle of the aspect inside rc, centred in it; rc itself for aspect 0. The
// sides are whole pixels, the one that gives way rounded to the nearest.
CRect FitAspect(const CRect& rc, double aspect);

// Which of the mouse's coordinates size a frame dragged from a fixed corner: both for a
// corner (the frame grows to cover the mouse), x alone for a left or right edge, y alone for
// a top or bottom edge.
enum class DragAxes { both, x, y };

// The frame of the aspect with one corner at anchor that the mouse at pt makes, kept inside
// (0, 0, bounds). It lies on pt's side of the anchor; an edge drag (DragAxes::x or y) puts it
// to the right of and below the anchor along the other axis. Corners in order.
CRect DragAspect(QPoint anchor, QPoint pt, double aspect, QSize bounds, DragAxes axes = DragAxes::both);

// The largest upright rectangle inside a picture of size `picture` turned by `degrees` about
// its centre, in coordinates centred on that centre: of the aspect, or the largest in area
// for aspect 0. Exact, not rounded.
QRectF LargestInTurned(QSizeF picture, double degrees, double aspect);

// The whole pixels of a canvas of size `canvas` that lie inside an exact rectangle given about
// the canvas's centre, less a margin of nMargin pixels on every side for the turned picture's
// blended edge.
CRect PixelsInside(const QRectF& centred, QSize canvas, int nMargin);

// The levelling, in degrees counter-clockwise, that turns the line from a to b (y downwards)
// level or upright, whichever is nearer; 0 for a line of no length.
double LevellingForLine(QPointF a, QPointF b);
