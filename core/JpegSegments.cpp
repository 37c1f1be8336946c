#include "core/JpegSegments.h"

#include <QByteArrayView>

namespace {

constexpr uchar kSoi = 0xD8;
constexpr uchar kEoi = 0xD9;
constexpr uchar kSos = 0xDA;
constexpr uchar kApp0 = 0xE0;
constexpr uchar kApp1 = 0xE1;
constexpr uchar kApp2 = 0xE2;
constexpr uchar kApp14 = 0xEE;
constexpr uchar kApp15 = 0xEF;

const QByteArrayView kExifSignature("Exif\0\0", 6);
const QByteArrayView kXmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);

// Markers that stand alone, without a length: TEM and the restart markers.
bool IsStandalone(uchar marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Whether the decodable copy keeps a segment: tables, frame headers and comments, which the
// decoder needs or the library copies as they are, and the application segments it reads safely.
bool IsKept(uchar marker, QByteArrayView payload)
{
    if (marker < kApp0 || marker > kApp15)
        return true;
    if (marker == kApp1)
        return payload.startsWith(kXmpSignature);
    return marker == kApp0 || marker == kApp2 || marker == kApp14;
}

}  // namespace

bool SplitJpeg(const QByteArray& file, JpegParts& parts)
{
    parts = {};
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype size = file.size();
    if (size < 2 || bytes[0] != 0xFF || bytes[1] != kSoi)
        return false;
    parts.decodable.reserve(size);
    parts.decodable.append(file.constData(), 2);
    qsizetype pos = 2;
    for (;;) {
        // Stray bytes between segments are skipped, as the decoder skips them.
        while (pos < size && bytes[pos] != 0xFF)
            ++pos;
        const qsizetype start = pos;
        while (pos < size && bytes[pos] == 0xFF)  // the marker and its fill bytes
            ++pos;
        if (pos == size)
            return false;
        const uchar marker = bytes[pos++];
        if (marker == kSos) {  // the image data: everything from here on is the decoder's
            parts.decodable.append(file.constData() + start, size - start);
            return true;
        }
        if (marker == 0x00)  // a stuffed zero is no marker: stray bytes too
            continue;
        if (marker == kEoi)
            return false;
        if (IsStandalone(marker)) {
            parts.decodable.append(file.constData() + start, pos - start);
            continue;
        }
        if (size - pos < 2)
            return false;
        const qsizetype length = (bytes[pos] << 8) | bytes[pos + 1];
        if (length < 2 || length > size - pos)
            return false;
        const QByteArrayView payload(file.constData() + pos + 2, length - 2);
        pos += length;
        if (marker == kApp1 && parts.exif.isEmpty() && payload.startsWith(kExifSignature))
            parts.exif = payload.sliced(kExifSignature.size()).toByteArray();
        if (IsKept(marker, payload))
            parts.decodable.append(file.constData() + start, pos - start);
    }
}
