// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureCompare.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace picturecompare {

// Compares two pictures byte for byte or by a coarse average. SamePixels checks size and depth
// first, so that one row length fits both; an invalid picture equals nothing, not even another
// invalid one. LookDifference takes its pictures by value because it converts and shrinks them in
// place.
bool SamePixels(const fipImage& a, const fipImage& b)
{
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight() ||
        a.getBitsPerPixel() != b.getBitsPerPixel() || !a.isValid())
        return false;
    const unsigned rowBytes = a.getLine();
    for (unsigned y = 0; y < a.getHeight(); ++y)
        if (std::memcmp(a.getScanLine(y), b.getScanLine(y), rowBytes) != 0)
            return false;
    return true;
}

double LookDifference(fipImage a, fipImage b)
{
    constexpr unsigned side = 16;
    for (fipImage* img : {&a, &b}) {
        img->convertTo24Bits();
        img->rescale(side, side, FILTER_BOX);
    }
    double sum = 0;
    for (unsigned y = 0; y < side; ++y) {
        const BYTE* la = a.getScanLine(y);
        const BYTE* lb = b.getScanLine(y);
        for (unsigned i = 0; i < 3 * side; ++i)
            sum += std::abs(la[i] - lb[i]);
    }
    // The sum covers 16 * 16 * 3 = 768 samples; if each differs by 5, it is 3840 and the result 5.
    return sum / (3.0 * side * side);
}

}  // namespace picturecompare
