// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CropShape.h"

#include <QRegularExpression>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// Works out crop frames by arithmetic alone. A shape is read from a setting and turned into an
// aspect, width over height, where 0 leaves the frame free. That aspect then governs fitting a
// frame into a rectangle, dragging one from an anchor and finding the largest one inside a turned
// picture, whose centred result PixelsInside moves onto the canvas as whole pixels. A drawn line
// gives a levelling angle in degrees.
constexpr int kMaxRatioSide = 1000;

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

}  // namespace

CropShape CropShapeFromSetting(const QString& setting)
{
    if (setting == QLatin1String("original"))
        return {CropShape::original};
    static const QRegularExpression ratio(QStringLiteral("^(\\d{1,4}):(\\d{1,4})$"));
    const QRegularExpressionMatch match = ratio.match(setting);
    if (!match.hasMatch())
        return {};
    const int nWidth = match.captured(1).toInt();
    const int nHeight = match.captured(2).toInt();
    // The pattern lets 0 and numbers up to 9999 through, so 0:5 and 1001:1 are turned away here
    // and become the free shape.
    if (nWidth < 1 || nHeight < 1 || nWidth > kMaxRatioSide || nHeight > kMaxRatioSide)
        return {};
    return {CropShape::ratio, nWidth, nHeight};
}

QString CropShapeSetting(const CropShape& shape)
{
    switch (shape.kind) {
    case CropShape::original: return QStringLiteral("original");
    case CropShape::ratio: return QStringLiteral("%1:%2").arg(shape.nWidth).arg(shape.nHeight);
    default: return QStringLiteral("free");
    }
}

double CropAspect(const CropShape& shape, QSize picture, bool bTurned)
{
    double longer = 0.0;
    double shorter = 0.0;
    if (shape.kind == CropShape::original && !picture.isEmpty()) {
        longer = std::max(picture.width(), picture.height());
        shorter = std::min(picture.width(), picture.height());
    } else if (shape.kind == CropShape::ratio && shape.nWidth > 0 && shape.nHeight > 0) {
        longer = std::max(shape.nWidth, shape.nHeight);
        shorter = std::min(shape.nWidth, shape.nHeight);
    } else {
        return 0.0;
    }
    // The order of a ratio's sides is ignored and the picture decides: 4:5 on a 6000 x 4000
    // picture gives 1.25, and 0.8 when turned. A square picture counts as landscape.
    const bool bLandscape = (picture.width() >= picture.height()) != bTurned;
    return bLandscape ? longer / shorter : shorter / longer;
}

CRect FitAspect(const CRect& rc, double aspect)
{
    if (aspect <= 0.0)
        return rc;
    // Tries the full width first and falls back to the full height: 400 x 300 at aspect 1 would
    // need a height of 400, so it becomes 300 x 300, set in by 50 on the left.
    int nWidth = rc.Width();
    int nHeight = Round(nWidth / aspect);
    if (nHeight > rc.Height()) {
        nHeight = rc.Height();
        nWidth = std::min(rc.Width(), Round(nHeight * aspect));
    }
    const int nLeft = rc.left + (rc.Width() - nWidth) / 2;
    const int nTop = rc.top + (rc.Height() - nHeight) / 2;
    return CRect(nLeft, nTop, nLeft + nWidth, nTop + nHeight);
}

// The anchor stays put while the frame grows towards pt; aspect must be above 0, as the height is
// divided by it. With anchor (100, 100), pt (300, 200) and aspect 1.5, the width is the larger of
// 200 and 150, and the height 133.
CRect DragAspect(QPoint anchor, QPoint pt, double aspect, QSize bounds, DragAxes axes)
{
    const bool bRight = axes == DragAxes::y || pt.x() >= anchor.x();
    const bool bDown = axes == DragAxes::x || pt.y() >= anchor.y();
    const double dx = std::abs(pt.x() - anchor.x());
    const double dy = std::abs(pt.y() - anchor.y());
    // The side the mouse asks for, then as much of it as the picture has room for.
    double width = axes == DragAxes::x ? dx : axes == DragAxes::y ? dy * aspect : std::max(dx, dy * aspect);
    const int nRoomX = bRight ? bounds.width() - anchor.x() : anchor.x();
    const int nRoomY = bDown ? bounds.height() - anchor.y() : anchor.y();
    width = std::min({width, double(nRoomX), nRoomY * aspect});
    int nWidth = Round(width);
    int nHeight = std::min(nRoomY, Round(width / aspect));
    nWidth = std::min(nWidth, nRoomX);
    const int nLeft = bRight ? anchor.x() : anchor.x() - nWidth;
    const int nTop = bDown ? anchor.y() : anchor.y() - nHeight;
    return CRect(nLeft, nTop, nLeft + nWidth, nTop + nHeight);
}

QRectF LargestInTurned(QSizeF picture, double degrees, double aspect)
{
    const double w = picture.width();
    const double h = picture.height();
    if (w <= 0.0 || h <= 0.0)
        return {};
    const double s = std::abs(std::sin(qDegreesToRadians(degrees)));
    const double c = std::abs(std::cos(qDegreesToRadians(degrees)));
    double width = 0.0;
    double height = 0.0;
    if (aspect > 0.0) {
        // A centred rectangle fits when its corners do: its half sides a, b satisfy
        // a·c + b·s <= w/2 and a·s + b·c <= h/2.
        height = std::min(w / (aspect * c + s), h / (aspect * s + c));
        width = height * aspect;
    } else {
        const double longer = std::max(w, h);
        const double shorter = std::min(w, h);
        // Here 2sc is the sine of twice the angle: 1000 x 100 turned by 10 degrees gives 342,
        // above 100, so the frame is about 288 x 51. The second test keeps angles near 45 degrees
        // from the division by cos2, which nears 0 there.
        if (shorter <= 2.0 * s * c * longer || std::abs(s - c) < 1e-10) {
            // Two corners touch the longer sides: the rectangle is a triangle's inscribed one.
            const double half = shorter / 2.0;
            width = w >= h ? half / s : half / c;
            height = w >= h ? half / c : half / s;
        } else {
            // All four corners touch the picture's sides.
            const double cos2 = c * c - s * s;
            width = (w * c - h * s) / cos2;
            height = (h * c - w * s) / cos2;
        }
    }
    return QRectF(-width / 2.0, -height / 2.0, width, height);
}

CRect PixelsInside(const QRectF& centred, QSize canvas, int nMargin)
{
    // Edges round inwards, so no partly covered pixel is taken; the 1e-9 keeps an edge at
    // 10.0000000001 from losing a whole pixel to floating-point error.
    const QRectF rc = centred.translated(canvas.width() / 2.0, canvas.height() / 2.0);
    return CRect(int(std::ceil(rc.left() - 1e-9)) + nMargin, int(std::ceil(rc.top() - 1e-9)) + nMargin,
                 int(std::floor(rc.right() + 1e-9)) - nMargin, int(std::floor(rc.bottom() + 1e-9)) - nMargin);
}

double LevellingForLine(QPointF a, QPointF b)
{
    if (a == b)
        return 0.0;
    // The line's angle counter-clockwise from the right, in (-90, 90]: a line has no direction.
    double angle = qRadiansToDegrees(std::atan2(a.y() - b.y(), b.x() - a.x()));
    // A line drawn from right to left at 170 degrees becomes -10, the same as when drawn the other
    // way.
    if (angle > 90.0)
        angle -= 180.0;
    else if (angle <= -90.0)
        angle += 180.0;
    if (std::abs(angle) <= 45.0)
        return -angle;
    // Steeper lines are brought upright instead of level: 84 gives 6 and -80 gives -10, so the
    // result stays within 45 degrees either way.
    return (angle > 0.0 ? 90.0 : -90.0) - angle;
}
