// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle as left, top, right, bottom with right and bottom exclusive, the form every
// picture rectangle of the program takes (QRect's right and bottom are inclusive).
#include <algorithm>

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    // Empty when it has no area: right <= left or bottom <= top.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr void SetRectEmpty() { *this = CRect(); }
    constexpr bool PtInRect(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // Puts the corners in order: left <= right, top <= bottom.
    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    constexpr void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // The common part of two rectangles, or an empty rectangle (0, 0, 0, 0) when they do not overlap.
    static constexpr CRect Intersect(const CRect& a, const CRect& b)
    {
        const CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom));
        return r.IsRectEmpty() ? CRect() : r;
    }
    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};
