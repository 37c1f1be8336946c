// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WebpDecode.h"

#include "core/FitGeometry.h"
#include "core/FittedPicture.h"

#include <algorithm>
#include <cmath>
#include <webp/decode.h>
#include <webp/demux.h>

namespace {

// Turns the bytes of a still WebP into a 24-bit FreeImage picture and reads out its colour
// profile. DecodeWebp reads the header into config.input, picks the output size from it, then lets
// libwebp scale and convert in one pass into rows that a fipImage owns. Opaque files land directly
// in the result, while files with alpha pass through a temporary 32-bit picture that is then laid
// on white. The byte order asserted here is what lets libwebp's BGR modes fill those rows without
// swapping channels.
static_assert(FI_RGBA_BLUE == 0 && FI_RGBA_GREEN == 1 && FI_RGBA_RED == 2, "pictures hold their pixels as BGR(A)");

// The size the picture is decoded at: reduced to cover box, or its stored size.
QSize DecodedSize(const WebPBitstreamFeatures& features, QSize box)
{
    const unsigned width = unsigned(features.width);
    const unsigned height = unsigned(features.height);
    const int nSide = box.isEmpty() ? 0 : ReducedSide(width, height, box);
    if (nSide <= 0)
        return QSize(features.width, features.height);
    const double scale = double(nSide) / std::max(width, height);
    // With nSide 1000, a 4000 x 3000 picture has scale 0.25 and becomes 1000 x 750. A 5000 x 2
    // strip would round to a height of 0, so each side is held at 1 or more.
    return QSize(std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale))));
}

// Decodes into the rows of target, whose pixels are laid out as mode says, bottom row first.
bool DecodeInto(const QByteArray& bytes, WebPDecoderConfig& config, QSize size, WEBP_CSP_MODE mode, fipImage& target)
{
    if (size != QSize(config.input.width, config.input.height)) {
        config.options.use_scaling = 1;
        config.options.scaled_width = size.width();
        config.options.scaled_height = size.height();
    }
    config.options.flip = 1;
    config.output.colorspace = mode;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = target.accessPixels();
    // The stride is the padded row length, not width times bytes per pixel: FreeImage fills rows
    // up to 4 bytes, so 5 pixels of 24 bits take 16 bytes, not 15.
    config.output.u.RGBA.stride = int(target.getScanWidth());
    config.output.u.RGBA.size = size_t(target.getScanWidth()) * target.getHeight();
    const bool bDecoded = WebPDecode(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), &config) == VP8_STATUS_OK;
    // The pixels are external memory, so this leaves them alone and target still owns them.
    WebPFreeDecBuffer(&config.output);
    return bDecoded;
}

// Puts the premultiplied 32-bit picture premultiplied on white, into the 24-bit img.
bool PremultipliedOnWhite(const fipImage& premultiplied, fipImage& img)
{
    const unsigned width = premultiplied.getWidth();
    const unsigned height = premultiplied.getHeight();
    if (!img.setSize(FIT_BITMAP, width, height, 24))
        return false;
    for (unsigned y = 0; y < height; ++y) {
        const BYTE* in = premultiplied.getScanLine(y);
        BYTE* out = img.getScanLine(y);
        for (unsigned x = 0; x < width; ++x, in += 4, out += 3) {
            // A premultiplied sample is never above its alpha, so the sum stays within a byte:
            // alpha 128 gives white 127, and a sample of 100 becomes 227. Alpha 0 gives pure
            // white.
            const int white = 255 - in[3];
            out[0] = BYTE(in[0] + white);
            out[1] = BYTE(in[1] + white);
            out[2] = BYTE(in[2] + white);
        }
    }
    return true;
}

}  // namespace

bool DecodeWebp(const QByteArray& bytes, QSize box, fipImage& img)
{
    img.clear();
    WebPDecoderConfig config;
    // The order matters: the init call resets the whole config, so it has to run before the
    // features are stored in config.input.
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), &config.input) != VP8_STATUS_OK ||
        config.input.has_animation)
        return false;
    const QSize size = DecodedSize(config.input, box);
    bool bDecoded = false;
    if (config.input.has_alpha) {
        // Decoded premultiplied, so that putting it on white is one addition a sample.
        fipImage premultiplied;
        bDecoded = premultiplied.setSize(FIT_BITMAP, unsigned(size.width()), unsigned(size.height()), 32) &&
                   DecodeInto(bytes, config, size, MODE_bgrA, premultiplied) && PremultipliedOnWhite(premultiplied, img);
    } else {
        bDecoded = img.setSize(FIT_BITMAP, unsigned(size.width()), unsigned(size.height()), 24) &&
                   DecodeInto(bytes, config, size, MODE_BGR, img);
    }
    if (!bDecoded) {
        // setSize may already have allocated rows, so a failed decode has to drop them.
        img.clear();
        return false;
    }
    if (size != QSize(config.input.width, config.input.height))
        MarkFullSize(img, QSize(config.input.width, config.input.height));
    return true;
}

QByteArray WebpColourProfile(const QByteArray& bytes)
{
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
    WebPDemuxer* demux = WebPDemux(&data);
    if (!demux)
        return {};
    QByteArray profile;
    WebPChunkIterator chunk;
    if (WebPDemuxGetChunk(demux, "ICCP", 1, &chunk)) {
        // The chunk points into bytes, so the profile is copied out before the iterator and
        // demuxer go.
        profile = QByteArray(reinterpret_cast<const char*>(chunk.chunk.bytes), qsizetype(chunk.chunk.size));
        WebPDemuxReleaseChunkIterator(&chunk);
    }
    WebPDemuxDelete(demux);
    return profile;
}
