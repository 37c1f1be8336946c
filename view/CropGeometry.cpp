// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/CropGeometry.h"

#include <QRect>

namespace {

// The one-pixel outline of rc, as disjoint rectangles; nothing when rc has no area.
QRegion Outline(const CRect& rc)
{
    const int w = rc.Width();
    const int h = rc.Height();
    // With corners in order this catches a side of zero. The inside outline of a frame 2 pixels
    // across shrinks to that, so it comes out empty.
    if (w <= 0 || h <= 0)
        return {};
    if (w <= 2 || h <= 2)
        return QRegion(rc.left, rc.top, w, h);  // every pixel lies on the outline
    QRegion outline(rc.left, rc.top, w, 1);
    outline += QRect(rc.left, rc.bottom - 1, w, 1);
    // The side columns leave out the first and last rows, which are covered already. A 10 by 5
    // rectangle gives 10 + 10 + 3 + 3 = 26 pixels.
    outline += QRect(rc.left, rc.top + 1, 1, h - 2);
    outline += QRect(rc.right - 1, rc.top + 1, 1, h - 2);
    return outline;
}

}  // namespace

bool IsCropValid(const CRect& rcCrop, QSize picture)
{
    CRect rc = rcCrop;
    rc.NormalizeRect();
    // Widened before multiplying, so a large area cannot overflow int. 15 by 10 is exactly 150 and
    // does not count; 151 by 1 does.
    if (static_cast<long long>(rc.Width()) * rc.Height() <= 150)
        return false;
    // Clipping shortens a side that sticks out: columns 90 to 110 on a picture 100 wide keep 10 of
    // 20, so the widths differ.
    const CRect inside = CRect::Intersect(rc, CRect(0, 0, picture.width(), picture.height()));
    return inside.Width() == rc.Width() && inside.Height() == rc.Height();
}

CropZone HitTestZone(const CRect& rc, QPoint pt, int nGrip)
{
    // The corners are used as they stand, so they must be in order already. For (100, 100, 200,
    // 200) and a grip of 4, the point (198, 102) misses inner, then lies in the top and right
    // bands: zoneTopRight.
    const CRect outer(rc.left - nGrip, rc.top - nGrip, rc.right + nGrip, rc.bottom + nGrip);
    const CRect inner(rc.left + nGrip, rc.top + nGrip, rc.right - nGrip, rc.bottom - nGrip);
    const int x = pt.x();
    const int y = pt.y();
    const auto inBand = [nGrip](int v, int edge) { return v >= edge - nGrip && v <= edge + nGrip; };  // both included
    if (!outer.PtInRect(x, y))
        return zoneNew;
    if (inner.PtInRect(x, y))
        return zoneMove;
    if (inBand(y, rc.top))
        return inBand(x, rc.left) ? zoneTopLeft : inBand(x, rc.right) ? zoneTopRight : zoneTop;
    if (inBand(y, rc.bottom))
        return inBand(x, rc.left) ? zoneBottomLeft : inBand(x, rc.right) ? zoneBottomRight : zoneBottom;
    if (inBand(x, rc.right))
        return zoneRight;
    return zoneLeft;  // the only band left between the outer and the inner rectangle
}

CropFrameOutlines CropFrameParts(CRect rc)
{
    rc.NormalizeRect();
    CropFrameOutlines parts;
    parts.own = Outline(rc);
    if (rc.Width() > 1 && rc.Height() > 1) {
        parts.outside = Outline(CRect(rc.left - 1, rc.top - 1, rc.right + 1, rc.bottom + 1));
        parts.inside = Outline(CRect(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1));
    }
    return parts;
}

QRegion CropFrameRegion(CRect rc)
{
    const CropFrameOutlines parts = CropFrameParts(rc);
    return parts.outside + parts.own + parts.inside;
}

QRegion CropGuideRegion(CRect rc)
{
    rc.NormalizeRect();
    // Two pixels in clears the frame's own outline and the one inside it, so no guide shares a
    // pixel with them.
    const CRect inner(rc.left + 2, rc.top + 2, rc.right - 2, rc.bottom - 2);
    // The smallest side that passes is 7: its guides fall at offsets 2 and 4, the first and last
    // of the three inner pixels. At 6 the second guide would land on the frame.
    if (inner.Width() < 3 || inner.Height() < 3)
        return {};
    QRegion guides;
    for (int nThird : {1, 2}) {
        // Multiplying before dividing keeps the rounding small: a width of 100 gives offsets 33
        // and 66.
        guides += QRect(rc.left + rc.Width() * nThird / 3, inner.top, 1, inner.Height());
        guides += QRect(inner.left, rc.top + rc.Height() * nThird / 3, inner.Width(), 1);
    }
    return guides;
}

QRegion CropShadeRegion(CRect rc, QSize picture)
{
    if (!IsCropValid(rc, picture))
        return {};
    // IsCropValid put only its own copy in order, so rc still needs it here.
    rc.NormalizeRect();
    return QRegion(0, 0, picture.width(), picture.height()).subtracted(QRegion(rc.left, rc.top, rc.Width(), rc.Height()));
}
