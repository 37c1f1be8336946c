#include "core/JpegSegments.h"

namespace {

constexpr uchar kSoi = 0xD8;
constexpr uchar kEoi = 0xD9;
constexpr uchar kSos = 0xDA;
constexpr uchar kApp15 = 0xEF;

// Markers that stand alone, without a length: TEM and the restart markers.
bool IsStandalone(uchar marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Whether the decodable copy keeps a segment: everything the decoder needs, and of the
// application segments only the two that describe the colours.
bool IsKept(uchar marker)
{
    if (marker == kJpegCom)
        return false;
    if (marker < kJpegApp0 || marker > kApp15)
        return true;
    return marker == kJpegApp0 || marker == kJpegApp14;
}

}  // namespace

qsizetype WalkJpegSegments(const QByteArray& file, const std::function<void(const JpegSegment&)>& visit)
{
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype size = file.size();
    if (size < 2 || bytes[0] != 0xFF || bytes[1] != kSoi)
        return -1;
    qsizetype pos = 2;
    for (;;) {
        // Stray bytes between segments are skipped, as the decoder skips them.
        while (pos < size && bytes[pos] != 0xFF)
            ++pos;
        const qsizetype start = pos;
        while (pos < size && bytes[pos] == 0xFF)  // the marker and its fill bytes
            ++pos;
        if (pos == size)
            return -1;
        const uchar marker = bytes[pos++];
        if (marker == kSos)  // the image data: everything from here on is the decoder's
            return start;
        if (marker == 0x00)  // a stuffed zero is no marker: stray bytes too
            continue;
        if (marker == kEoi)
            return -1;
        if (IsStandalone(marker)) {
            visit({marker, {}, start, pos});
            continue;
        }
        if (size - pos < 2)
            return -1;
        const qsizetype length = (bytes[pos] << 8) | bytes[pos + 1];
        if (length < 2 || length > size - pos)
            return -1;
        const QByteArrayView payload(file.constData() + pos + 2, length - 2);
        pos += length;
        visit({marker, payload, start, pos});
    }
}

bool IsJpegFrameHeader(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool DecodableJpeg(const QByteArray& file, QByteArray& decodable)
{
    decodable.clear();
    decodable.reserve(file.size());
    decodable.append(file.constData(), 2);
    const qsizetype sos = WalkJpegSegments(file, [&](const JpegSegment& segment) {
        if (IsKept(segment.marker))
            decodable.append(file.constData() + segment.start, segment.end - segment.start);
    });
    if (sos < 0) {
        decodable.clear();
        return false;
    }
    decodable.append(file.constData() + sos, file.size() - sos);
    return true;
}
