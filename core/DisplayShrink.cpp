// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DisplayShrink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The source pixels one target pixel averages and their weights, which add up to 1.
struct Span {
    unsigned first = 0;
    std::vector<float> weights;
};

// The largest power of two not above factor.
unsigned CellSide(double factor)
{
    unsigned k = 1;
    while (2.0 * k <= factor)
        k *= 2;
    return k;
}

// The spans of n target pixels over sourceLength source pixels. Target pixel i covers the
// source interval [i f, (i + 1) f); each cell of k pixels it overlaps counts with the length
// of the overlap, shared evenly among the cell's pixels (the last cell may be shorter).
std::vector<Span> Spans(unsigned n, unsigned sourceLength)
{
    const double f = double(sourceLength) / n;
    const unsigned k = CellSide(f);
    std::vector<Span> spans(n);
    for (unsigned i = 0; i < n; ++i) {
        const double begin = i * f;
        const double end = std::min(double(sourceLength), (i + 1) * f);
        const unsigned firstCell = unsigned(begin / k);
        const unsigned lastCell = std::min((sourceLength - 1) / k, unsigned(std::ceil(end / k)) - 1);
        Span& span = spans[i];
        span.first = firstCell * k;
        for (unsigned cell = firstCell; cell <= lastCell; ++cell) {
            const double cellBegin = double(cell) * k;
            const double cellEnd = std::min(double(sourceLength), cellBegin + k);
            const double overlap = std::min(end, cellEnd) - std::max(begin, cellBegin);
            const float weight = overlap > 0 ? float(overlap / (end - begin) / (cellEnd - cellBegin)) : 0.0f;
            span.weights.insert(span.weights.end(), unsigned(cellEnd - cellBegin), weight);
        }
    }
    return spans;
}

}  // namespace

bool ShrinkForDisplay(const fipImage& src, fipImage& dst, unsigned width, unsigned height)
{
    const unsigned bpp = src.getBitsPerPixel();
    const bool bGrey = bpp == 8 && src.getColorType() == FIC_MINISBLACK;
    if (width == 0 || height == 0 || width > src.getWidth() || height > src.getHeight())
        return false;
    if (src.getImageType() != FIT_BITMAP || !(bpp == 24 || bpp == 32 || bGrey)) {
        dst = src;
        return dst.rescale(width, height, FILTER_BILINEAR);
    }
    if (!dst.setSize(FIT_BITMAP, width, height, bpp, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK))
        return false;
    if (bGrey)
        std::copy_n(src.getPalette(), std::min(src.getColorsUsed(), dst.getColorsUsed()), dst.getPalette());

    // Rows first, streaming: each target row sums its source rows into one row of sums, which
    // is then shrunk along its length. Every source pixel is read once or twice.
    const unsigned bytes = bpp / 8;
    const unsigned rowLength = src.getWidth() * bytes;
    const std::vector<Span> rows = Spans(height, src.getHeight());
    const std::vector<Span> columns = Spans(width, src.getWidth());
    std::vector<float> sums(rowLength);
    for (unsigned y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        const Span& row = rows[y];
        for (unsigned j = 0; j < row.weights.size(); ++j) {
            const float weight = row.weights[j];
            const BYTE* in = src.getScanLine(row.first + unsigned(j));
            for (unsigned i = 0; i < rowLength; ++i)
                sums[i] += weight * in[i];
        }
        BYTE* out = dst.getScanLine(y);
        for (unsigned x = 0; x < width; ++x, out += bytes) {
            const Span& column = columns[x];
            const float* in = sums.data() + column.first * bytes;
            for (unsigned c = 0; c < bytes; ++c) {
                float value = 0.0f;
                for (unsigned j = 0; j < column.weights.size(); ++j)
                    value += column.weights[j] * in[j * bytes + c];
                out[c] = BYTE(std::clamp(value + 0.5f, 0.0f, 255.0f));
            }
        }
    }
    return true;
}
