// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/JpegSegments.h"

#include <cstring>

namespace {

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
    if (marker < kJpegApp0 || marker > kJpegApp15)
        return true;
    return marker == kJpegApp0 || marker == kJpegApp14;
}

}  // namespace

bool CJpegMarkerWalk::IsJpeg() const
{
    // The size is tested first, so an empty or one-byte file is refused without reading past its
    // end.
    return m_file.size() >= 2 && uchar(m_file[0]) == 0xFF && uchar(m_file[1]) == kJpegSoi;
}

bool CJpegMarkerWalk::Next(JpegSegment& segment)
{
    const auto* bytes = reinterpret_cast<const uchar*>(m_file.data());
    const qsizetype size = m_file.size();
    for (;;) {
        if (m_pos >= size)
            return false;
        // Jumps straight to the next 0xFF from here, which passes over image data and stray bytes
        // in one step.
        const auto* found = static_cast<const uchar*>(std::memchr(bytes + m_pos, 0xFF, size_t(size - m_pos)));
        if (!found)
            return false;
        const qsizetype start = found - bytes;
        m_pos = start;
        // The length of the run does not matter: for FF FF FF E1, start stays on the first FF and
        // the marker read below is E1.
        while (m_pos < size && bytes[m_pos] == 0xFF)  // the marker and its fill bytes
            ++m_pos;
        if (m_pos == size)
            return false;
        const uchar marker = bytes[m_pos++];
        if (marker == 0x00)  // a stuffed zero is no marker
            continue;
        if (IsStandalone(marker) || marker == kJpegEoi) {
            // Restart markers between the blocks of a scan are dropped, but the end marker is
            // given even there.
            if (m_bInScan && marker != kJpegEoi)
                continue;
            segment = {marker, {}, start, m_pos};
            return true;
        }
        const bool bLength = size - m_pos >= 2;
        const qsizetype length = bLength ? (bytes[m_pos] << 8) | bytes[m_pos + 1] : 0;
        // The length counts its own two bytes, so less than 2 is malformed. Bytes 00 10 mean 16: a
        // payload of 14 bytes, and a segment ending 16 bytes after the marker code.
        if (!bLength || length < 2 || length > size - m_pos) {
            if (marker != kJpegSos)
                return false;
            m_pos = size;
            segment = {marker, {}, start, size};
            return true;
        }
        // The payload is a view into the file's bytes, not a copy, so it lasts only as long as
        // they do.
        segment = {marker, m_file.sliced(m_pos + 2, length - 2), start, m_pos + length};
        m_pos += length;
        // Any segment with a length other than a scan header ends the scan, such as a table
        // between two scans.
        m_bInScan = marker == kJpegSos;
        return true;
    }
}

qsizetype WalkJpegSegments(QByteArrayView file, const std::function<void(const JpegSegment&)>& visit)
{
    CJpegMarkerWalk walk(file);
    if (!walk.IsJpeg())
        return -1;
    JpegSegment segment;
    while (walk.Next(segment)) {
        // Tested before visit is called, so the visitor does not see the scan header.
        if (segment.marker == kJpegSos)  // the image data: everything from here on is the decoder's
            return segment.start;
        if (segment.marker == kJpegEoi)
            return -1;
        visit(segment);
    }
    return -1;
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
    // Segments before the break may already have been copied; they are dropped so that a failure
    // leaves nothing half built.
    if (sos < 0) {
        decodable.clear();
        return false;
    }
    // From the first scan header on, the bytes go over unchanged, later scans and their tables
    // included.
    decodable.append(file.constData() + sos, file.size() - sos);
    return true;
}
