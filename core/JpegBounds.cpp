// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/JpegBounds.h"

#include "core/JpegSegments.h"

#include <algorithm>

namespace {

qint64 CeilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

// The frame's size, block count and components from its header's payload; false when it is
// malformed.
bool ParseFrame(QByteArrayView payload, JpegFrame& frame)
{
    const auto* p = reinterpret_cast<const uchar*>(payload.data());
    const qsizetype length = payload.size();
    if (length < 6)
        return false;
    const unsigned height = (p[1] << 8) | p[2];
    const unsigned width = (p[3] << 8) | p[4];
    const int components = p[5];
    if (width == 0 || height == 0 || components == 0 || length < 6 + 3 * components)
        return false;
    int hMax = 1;
    int vMax = 1;
    for (int i = 0; i < components; ++i) {
        const int h = p[7 + 3 * i] >> 4;
        const int v = p[7 + 3 * i] & 0x0F;
        if (h < 1 || h > 4 || v < 1 || v > 4)
            return false;
        hMax = std::max(hMax, h);
        vMax = std::max(vMax, v);
    }
    qint64 blocks = 0;
    for (int i = 0; i < components; ++i) {
        const int h = p[7 + 3 * i] >> 4;
        const int v = p[7 + 3 * i] & 0x0F;
        blocks += CeilDiv(CeilDiv(qint64(width) * h, hMax), 8) * CeilDiv(CeilDiv(qint64(height) * v, vMax), 8);
    }
    frame = {width, height, blocks, p[0], false, components};
    return true;
}

}  // namespace

FrameSearch ReadJpegFrame(QByteArrayView head, JpegFrame& frame)
{
    CJpegMarkerWalk walk(head);
    if (!walk.IsJpeg())
        return FrameSearch::invalid;
    JpegSegment segment;
    while (walk.Next(segment)) {
        if (IsJpegFrameHeader(segment.marker)) {
            if (!ParseFrame(segment.payload, frame))
                return FrameSearch::invalid;
            frame.bLossless = (segment.marker & 3) == 3;  // SOF3, SOF7, SOF11 and SOF15
            return FrameSearch::found;
        }
        if (segment.marker == kJpegSos || segment.marker == kJpegEoi)
            return FrameSearch::invalid;  // image data or the end before any frame header
    }
    return FrameSearch::truncated;
}

qint64 MaxJpegFileSize(const JpegFrame& frame)
{
    // The longest codes for all 64 coefficients of a block (16 bits of code and 15 of value
    // each) take under 256 bytes; four times that leaves room for a progressive script's
    // refinements, byte stuffing and blocks padded to whole MCUs.
    constexpr qint64 kBytesPerBlock = 1024;
    return kMaxJpegMetadataBytes + frame.blocks * kBytesPerBlock;
}

qint64 MinJpegFileSize(const JpegFrame& frame)
{
    return frame.blocks / 32;
}

int CountJpegScans(QByteArrayView file)
{
    CJpegMarkerWalk walk(file);
    if (!walk.IsJpeg())
        return 0;
    int scans = 0;
    JpegSegment segment;
    while (walk.Next(segment) && segment.marker != kJpegEoi) {
        if (segment.marker == kJpegSos)
            ++scans;
    }
    return scans;
}
