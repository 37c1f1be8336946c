// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScreenSharpening.h"

#include "core/BandedWork.h"
#include "core/RowSums.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Rows per band: fewer cost more to hand out than they save.
constexpr int kMinBand = 32;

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

// The weights of a Gaussian of sigma over 2 * reach + 1 pixels, adding up to 1.
std::vector<float> GaussianWeights(double sigma)
{
    const int reach = int(std::ceil(3 * sigma));
    std::vector<float> weights(size_t(2 * reach + 1));
    double total = 0;
    for (int i = -reach; i <= reach; ++i)
        total += weights[size_t(i + reach)] = float(std::exp(-i * i / (2 * sigma * sigma)));
    for (float& weight : weights)
        weight = float(weight / total);
    return weights;
}

// Blurs row y of source along its length into out (floats, one a sample), the edge pixels
// repeated beyond the ends; padded holds the row with those repeats.
void BlurRow(const fipImage& source, unsigned y, unsigned channels, const std::vector<float>& weights,
             std::vector<float>& padded, float* out)
{
    const unsigned reach = unsigned(weights.size() / 2);
    const unsigned length = source.getWidth() * channels;
    const BYTE* in = source.getScanLine(y);
    padded.resize(length + 2 * reach * channels);
    for (unsigned i = 0; i < reach * channels; ++i) {
        padded[i] = in[i % channels];
        padded[reach * channels + length + i] = in[length - channels + i % channels];
    }
    std::copy_n(in, length, padded.begin() + reach * channels);
    std::fill_n(out, length, 0.0f);
    for (unsigned k = 0; k < weights.size(); ++k)
        AddScaledRow(out, padded.data() + k * channels, length, weights[k]);
}

// Writes rows nFirst to nLast of img: each source sample plus amount times its difference from
// the blur of source around it.
void SharpenRows(const fipImage& source, fipImage& img, const std::vector<float>& weights, float amount, int nFirst, int nLast)
{
    const int reach = int(weights.size() / 2);
    const int height = int(source.getHeight());
    const unsigned channels = source.getBitsPerPixel() / 8;
    const unsigned length = source.getWidth() * channels;
    // The rows blurred along their length that the band's rows blur across.
    const int top = std::max(0, nFirst - reach);
    const int bottom = std::min(height, nLast + reach);
    std::vector<float> across(size_t(bottom - top) * length);
    std::vector<float> padded;
    for (int y = top; y < bottom; ++y)
        BlurRow(source, unsigned(y), channels, weights, padded, across.data() + size_t(y - top) * length);
    std::vector<float> blur(length);
    for (int y = nFirst; y < nLast; ++y) {
        std::fill(blur.begin(), blur.end(), 0.0f);
        for (int k = -reach; k <= reach; ++k)
            AddScaledRow(blur.data(), across.data() + size_t(std::clamp(y + k, top, bottom - 1) - top) * length, length,
                      weights[size_t(k + reach)]);
        const BYTE* in = source.getScanLine(unsigned(y));
        BYTE* out = img.getScanLine(unsigned(y));
        for (unsigned i = 0; i < length; ++i)
            out[i] = BYTE(std::clamp(in[i] + amount * (in[i] - blur[i]) + 0.5f, 0.0f, 255.0f));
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
    const std::vector<float> weights = GaussianWeights(mask.radius);
    const fipImage source(img);
    RunInBands(int(img.getHeight()), kMinBand, [&](int nFirst, int nLast) {
        SharpenRows(source, img, weights, mask.amount, nFirst, nLast);
    });
}
