#include "core/JpegBounds.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uchar kEoi = 0xD9;
constexpr uchar kSos = 0xDA;
constexpr uchar kDht = 0xC4;
constexpr uchar kJpg = 0xC8;
constexpr uchar kDac = 0xCC;

// A marker and where its segment's payload lies; standalone markers have none.
struct Marker {
    uchar code = 0;
    qsizetype payload = 0;  // offset of the payload, after the length
    qsizetype length = 0;   // payload bytes
};

// Walks the markers of a JPEG file one after another. Bytes between segments (the image data
// of a scan, stuffed zeros, restart markers, stray bytes) are skipped as the decoder skips them.
class MarkerWalk {
public:
    explicit MarkerWalk(QByteArrayView file) : m_bytes(reinterpret_cast<const uchar*>(file.data())), m_size(file.size()) {}

    bool IsJpeg() const { return m_size >= 2 && m_bytes[0] == 0xFF && m_bytes[1] == 0xD8; }

    // The next marker; false at the end of the bytes or where a segment runs past them.
    bool Next(Marker& marker)
    {
        for (;;) {
            const auto* found = static_cast<const uchar*>(std::memchr(m_bytes + m_pos, 0xFF, size_t(m_size - m_pos)));
            if (!found)
                return false;
            m_pos = found - m_bytes;
            while (m_pos < m_size && m_bytes[m_pos] == 0xFF)  // the marker and its fill bytes
                ++m_pos;
            if (m_pos == m_size)
                return false;
            const uchar code = m_bytes[m_pos++];
            if (code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD7))
                continue;  // a stuffed zero, TEM or a restart marker: no segment
            marker = {code, m_pos, 0};
            if (code == kEoi)
                return true;
            if (m_size - m_pos < 2)
                return false;
            const qsizetype length = (m_bytes[m_pos] << 8) | m_bytes[m_pos + 1];
            if (length < 2 || length > m_size - m_pos)
                return false;
            marker = {code, m_pos + 2, length - 2};
            m_pos += length;
            return true;
        }
    }

    const uchar* Bytes(const Marker& marker) const { return m_bytes + marker.payload; }

private:
    const uchar* m_bytes;
    qsizetype m_size;
    qsizetype m_pos = 2;
};

bool IsFrameHeader(uchar code)
{
    return code >= 0xC0 && code <= 0xCF && code != kDht && code != kJpg && code != kDac;
}

qint64 CeilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

// The frame's size and block count from its header's payload; false when it is malformed.
bool ParseFrame(const uchar* p, qsizetype length, JpegFrame& frame)
{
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
    frame = {width, height, blocks, p[0], false};
    return true;
}

}  // namespace

FrameSearch ReadJpegFrame(QByteArrayView head, JpegFrame& frame)
{
    MarkerWalk walk(head);
    if (!walk.IsJpeg())
        return FrameSearch::invalid;
    Marker marker;
    while (walk.Next(marker)) {
        if (IsFrameHeader(marker.code)) {
            if (!ParseFrame(walk.Bytes(marker), marker.length, frame))
                return FrameSearch::invalid;
            frame.bLossless = (marker.code & 3) == 3;  // SOF3, SOF7, SOF11 and SOF15
            return FrameSearch::found;
        }
        if (marker.code == kSos || marker.code == kEoi)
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
    MarkerWalk walk(file);
    if (!walk.IsJpeg())
        return 0;
    int scans = 0;
    Marker marker;
    while (walk.Next(marker) && marker.code != kEoi) {
        if (marker.code == kSos)
            ++scans;
    }
    return scans;
}
