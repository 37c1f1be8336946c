// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WebpScaled.h"

#include "core/FitGeometry.h"

#include <cmath>
#include <webp/decode.h>
#include <webp/demux.h>

// Decodes a still WebP at a reduced size into a QImage, and reads its embedded colour profile. The
// header alone settles whether a reduced decode takes place: animation ends it, and ReducedSide
// works out the longer side from the stored size and the box. libwebp then scales while it
// decodes, writing straight into the image's own buffer.
QImage DecodeWebpReduced(const QByteArray& bytes, QSize box, QSize& stored)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const size_t size = size_t(bytes.size());
    WebPDecoderConfig config;
    if (box.isEmpty() || !WebPInitDecoderConfig(&config) || WebPGetFeatures(data, size, &config.input) != VP8_STATUS_OK ||
        config.input.has_animation)
        return {};
    const unsigned width = unsigned(config.input.width);
    const unsigned height = unsigned(config.input.height);
    // Set before the size is judged, so the caller gets the stored size even when no reduction is
    // made; the earlier return leaves it untouched.
    stored = QSize(config.input.width, config.input.height);
    const int nSide = ReducedSide(width, height, box);
    if (nSide <= 0)
        return {};
    const double scale = double(nSide) / std::max(width, height);
    const QSize reduced(std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale))));
    // The format has to agree with the colorspace chosen below, in byte order and in bytes per
    // pixel. Alpha stays unpremultiplied in both.
    QImage image(reduced, config.input.has_alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (image.isNull())
        return {};
    config.options.use_scaling = 1;
    config.options.scaled_width = reduced.width();
    config.options.scaled_height = reduced.height();
    config.output.colorspace = config.input.has_alpha ? MODE_RGBA : MODE_RGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    // QImage pads its rows to 4 bytes, so the stride comes from the image and not from the width.
    config.output.u.RGBA.stride = int(image.bytesPerLine());
    config.output.u.RGBA.size = size_t(image.sizeInBytes());
    const bool bDecoded = WebPDecode(data, size, &config) == VP8_STATUS_OK;
    WebPFreeDecBuffer(&config.output);
    return bDecoded ? image : QImage();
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
        profile = QByteArray(reinterpret_cast<const char*>(chunk.chunk.bytes), qsizetype(chunk.chunk.size));
        // Only a successful chunk lookup leaves an iterator to release.
        WebPDemuxReleaseChunkIterator(&chunk);
    }
    WebPDemuxDelete(demux);
    return profile;
}
