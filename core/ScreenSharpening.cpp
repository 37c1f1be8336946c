// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScreenSharpening.h"

#include "core/BandedWork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Rows per band: fewer cost more to hand out than they save.
constexpr int kMinBand = 32;

// How far the blur reaches on each side: the masks' Gaussians (sigma at most 0.8) have less
// than a thousandth of their weight beyond two pixels. A fixed count of taps, unrolled, lets
// the compiler keep each sum in a register and vectorise the loops over a row.
constexpr int kReach = 2;
constexpr int kTaps = 2 * kReach + 1;
using Weights = std::array<float, kTaps>;

// The unsharp mask of a step: the blur's radius (its Gaussian's sigma, in pixels) and how much
// of the difference from the blur is added.
struct Mask {
    double radius;
    float amount;
};

Mask MaskOf(Sharpening step)
{
    switch (step) {
    case Sharpening::low: return {0.5, 0.4f};
    case Sharpening::standard: return {0.6, 0.7f};
    case Sharpening::high: return {0.8, 1.0f};
    case Sharpening::none: break;
    }
    return {0.0, 0.0f};
}

// The weights of a Gaussian of sigma over the taps, adding up to 1.
Weights GaussianWeights(double sigma)
{
    Weights weights;
    double total = 0;
    for (int i = -kReach; i <= kReach; ++i)
        total += weights[size_t(i + kReach)] = float(std::exp(-i * i / (2 * sigma * sigma)));
    for (float& weight : weights)
        weight = float(weight / total);
    return weights;
}

// Blurs row y of source along its length into out (floats, one a sample), the edge pixels
// repeated beyond the ends; padded holds the row with those repeats. The weights come as a
// copy, which the compiler knows no store changes.
void BlurAlong(const fipImage& source, unsigned y, unsigned channels, Weights weights, std::vector<float>& padded,
               float* __restrict out)
{
    const unsigned length = source.getWidth() * channels;
    const unsigned edge = kReach * channels;
    const BYTE* in = source.getScanLine(y);
    padded.resize(length + 2 * edge);
    for (unsigned i = 0; i < edge; ++i) {
        padded[i] = in[i % channels];
        padded[edge + length + i] = in[length - channels + i % channels];
    }
    std::copy_n(in, length, padded.begin() + edge);
    const float* __restrict from = padded.data();
    const size_t stride = channels;
    for (size_t i = 0; i < length; ++i) {
        float sum = 0;
#pragma GCC unroll kTaps
        for (unsigned k = 0; k < kTaps; ++k)
            sum += weights[k] * from[i + k * stride];
        out[i] = sum;
    }
}

// Writes rows nFirst to nLast of img: each source sample plus amount times its difference from
// the blur of source around it.
void SharpenRows(const fipImage& source, fipImage& img, Weights weights, float amount, int nFirst, int nLast)
{
    const int height = int(source.getHeight());
    const unsigned channels = source.getBitsPerPixel() / 8;
    const unsigned length = source.getWidth() * channels;
    // The rows blurred along their length that the current row blurs across, row y in slot
    // y % kTaps: few enough to stay in the processor's cache.
    std::vector<float> along(size_t(kTaps) * length);
    auto alongRow = [&](int y) { return along.data() + size_t(std::clamp(y, 0, height - 1) % kTaps) * length; };
    std::vector<float> padded;
    int nNextAlong = std::max(0, nFirst - kReach);
    for (int y = nFirst; y < nLast; ++y) {
        for (; nNextAlong <= std::min(height - 1, y + kReach); ++nNextAlong)
            BlurAlong(source, unsigned(nNextAlong), channels, weights, padded, alongRow(nNextAlong));
        std::array<const float*, kTaps> rows;
        for (int k = 0; k < kTaps; ++k)
            rows[size_t(k)] = alongRow(y + k - kReach);
        const BYTE* __restrict in = source.getScanLine(unsigned(y));
        BYTE* __restrict out = img.getScanLine(unsigned(y));
        for (unsigned i = 0; i < length; ++i) {
            float blur = 0;
#pragma GCC unroll kTaps
            for (unsigned k = 0; k < kTaps; ++k)
                blur += weights[k] * rows[k][i];
            out[i] = BYTE(std::clamp(int(in[i] + amount * (in[i] - blur) + 0.5f), 0, 255));
        }
    }
}

}  // namespace

void SharpenForScreen(fipImage& img, Sharpening step)
{
    const unsigned bpp = img.getBitsPerPixel();
    const bool bGrey = bpp == 8 && img.getColorType() == FIC_MINISBLACK;
    if (step == Sharpening::none || img.getImageType() != FIT_BITMAP || (bpp != 24 && !bGrey))
        return;
    const Mask mask = MaskOf(step);
    const Weights weights = GaussianWeights(mask.radius);
    const fipImage source(img);
    RunInBands(int(img.getHeight()), kMinBand, [&](int nFirst, int nLast) {
        SharpenRows(source, img, weights, mask.amount, nFirst, nLast);
    });
}
