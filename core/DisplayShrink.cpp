// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DisplayShrink.h"

#include "core/BandedWork.h"
#include "core/PictureSwap.h"
#include "core/RowSums.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Bands shorter than this cost more to hand out than they save.
constexpr int kMinBand = 16;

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
std::vector<Span> AreaSpans(unsigned n, unsigned sourceLength)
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

double Sinc(double x)
{
    return x == 0.0 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
}

// The spans of n target pixels over sourceLength source pixels (n at most sourceLength) for
// the three-lobed Lanczos filter stretched over the factor: the centre of target pixel i lies
// at (i + 1/2) f, and the weights, cut at the picture's edges, add up to 1.
std::vector<Span> LanczosSpans(unsigned n, unsigned sourceLength)
{
    constexpr double kLobes = 3.0;
    const double f = double(sourceLength) / n;
    const double support = kLobes * f;
    std::vector<Span> spans(n);
    for (unsigned i = 0; i < n; ++i) {
        const double centre = (i + 0.5) * f;
        const unsigned first = unsigned(std::max(0.0, std::floor(centre - support + 0.5)));
        const unsigned end = unsigned(std::min(double(sourceLength), std::floor(centre + support + 0.5)));
        Span& span = spans[i];
        span.first = first;
        double total = 0.0;
        std::vector<double> weights;
        for (unsigned j = first; j < end; ++j) {
            const double x = (j + 0.5 - centre) / f;
            weights.push_back(std::abs(x) < kLobes ? Sinc(x) * Sinc(x / kLobes) : 0.0);
            total += weights.back();
        }
        for (const double weight : weights)
            span.weights.push_back(float(weight / total));
    }
    return spans;
}

// The source rows a band sums, each turned into floats once: a row counts towards several
// target rows, and turning its bytes into floats for each of them costs more than the sums.
class CFloatRows {
public:
    // Holds the last nKept rows of src asked for.
    CFloatRows(const fipImage& src, unsigned nKept)
        : m_src(src), m_nLength(src.getWidth() * (src.getBitsPerPixel() / 8)), m_rows(size_t(nKept) * m_nLength),
          m_held(nKept, ~0u)
    {
    }

    const float* Row(unsigned y)
    {
        const size_t slot = y % m_held.size();
        float* row = m_rows.data() + slot * m_nLength;
        if (m_held[slot] != y) {
            std::copy_n(m_src.getScanLine(y), m_nLength, row);
            m_held[slot] = y;
        }
        return row;
    }

private:
    const fipImage& m_src;
    const unsigned m_nLength;
    std::vector<float> m_rows;
    std::vector<unsigned> m_held;  // the source row in each slot
};

// Shrinks a row of sums of pixels of kBytes values each along its length into out. Pixels of
// three values are summed four values at a time, which vector instructions do at once: the
// fourth, the next pixel's first, is dropped (sums has one value more than its pixels).
template <unsigned kBytes>
void ShrinkRow(const float* sums, const std::vector<Span>& columns, BYTE* out)
{
    constexpr unsigned kLanes = kBytes == 3 ? 4 : kBytes;
    for (const Span& column : columns) {
        const float* in = sums + column.first * kBytes;
        float values[kLanes] = {};
        for (const float weight : column.weights) {
            for (unsigned c = 0; c < kLanes; ++c)
                values[c] += weight * in[c];
            in += kBytes;
        }
        for (unsigned c = 0; c < kBytes; ++c)
            *out++ = BYTE(int(std::min(std::max(values[c] + 0.5f, 0.0f), 255.0f)));
    }
}

// Writes target rows yFirst to yLast of dst from src: each sums its source rows into one row
// of sums, streaming, which is then shrunk along its length.
void ShrinkRows(const fipImage& src, fipImage& dst, const std::vector<Span>& rows, const std::vector<Span>& columns,
                unsigned yFirst, unsigned yLast)
{
    const unsigned bytes = src.getBitsPerPixel() / 8;
    const unsigned rowLength = src.getWidth() * bytes;
    std::vector<float> sums(rowLength + 1);
    size_t nSpan = 0;
    for (unsigned y = yFirst; y < yLast; ++y)
        nSpan = std::max(nSpan, rows[y].weights.size());
    CFloatRows source(src, unsigned(nSpan));
    for (unsigned y = yFirst; y < yLast; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        const Span& row = rows[y];
        for (unsigned j = 0; j < row.weights.size(); ++j)
            AddScaledRow(sums.data(), source.Row(row.first + j), rowLength, row.weights[j]);
        BYTE* out = dst.getScanLine(y);
        switch (bytes) {
        case 1: ShrinkRow<1>(sums.data(), columns, out); break;
        case 3: ShrinkRow<3>(sums.data(), columns, out); break;
        default: ShrinkRow<4>(sums.data(), columns, out); break;
        }
    }
}

// Whether src is a picture the shrinks here read: 8-bit grey, 24 or 32 bits.
bool IsShrinkable(const fipImage& src)
{
    const unsigned bpp = src.getBitsPerPixel();
    const bool bGrey = bpp == 8 && src.getColorType() == FIC_MINISBLACK;
    return src.getImageType() == FIT_BITMAP && (bpp == 24 || bpp == 32 || bGrey);
}

// Makes dst an empty picture of src's kind, width by height.
bool SizeLike(const fipImage& src, fipImage& dst, unsigned width, unsigned height)
{
    const unsigned bpp = src.getBitsPerPixel();
    if (!dst.setSize(FIT_BITMAP, width, height, bpp, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK))
        return false;
    if (bpp == 8)
        std::copy_n(src.getPalette(), std::min(src.getColorsUsed(), dst.getColorsUsed()), dst.getPalette());
    return true;
}

}  // namespace

bool ShrinkForDisplay(const fipImage& src, fipImage& dst, unsigned width, unsigned height)
{
    if (width == 0 || height == 0 || width > src.getWidth() || height > src.getHeight())
        return false;
    if (!IsShrinkable(src)) {
        dst = src;
        return dst.rescale(width, height, FILTER_BILINEAR);
    }
    if (!SizeLike(src, dst, width, height))
        return false;
    // Every source pixel is read once or twice.
    ShrinkRows(src, dst, AreaSpans(height, src.getHeight()), AreaSpans(width, src.getWidth()), 0, height);
    return true;
}

bool ShrinkLanczos(fipImage& src, fipImage& dst, unsigned width, unsigned height)
{
    if (width == 0 || height == 0 || width > src.getWidth() || height > src.getHeight() || !IsShrinkable(src))
        return false;
    fipImage shrunk;
    if (!SizeLike(src, shrunk, width, height))
        return false;
    const std::vector<Span> rows = LanczosSpans(height, src.getHeight());
    const std::vector<Span> columns = LanczosSpans(width, src.getWidth());
    RunInBands(int(height), kMinBand, [&](int nFirst, int nLast) {
        ShrinkRows(src, shrunk, rows, columns, unsigned(nFirst), unsigned(nLast));
    });
    if (!FreeImage_CloneMetadata(shrunk, src))
        return false;
    SwapPictures(dst, shrunk);
    return true;
}
