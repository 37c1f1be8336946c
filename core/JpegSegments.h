// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The markers of a JPEG file, walked with bounds checks of our own before the image library
// sees any of them: its parsers of Exif and IPTC data crash on malformed blocks, and what the
// markers declare decides what a decode may cost.
#include <QByteArray>
#include <QByteArrayView>
#include <functional>

inline constexpr unsigned char kJpegSoi = 0xD8;
inline constexpr unsigned char kJpegEoi = 0xD9;
inline constexpr unsigned char kJpegSos = 0xDA;
inline constexpr unsigned char kJpegDqt = 0xDB;
inline constexpr unsigned char kJpegApp0 = 0xE0;
inline constexpr unsigned char kJpegApp1 = 0xE1;
inline constexpr unsigned char kJpegApp2 = 0xE2;
inline constexpr unsigned char kJpegApp13 = 0xED;
inline constexpr unsigned char kJpegApp14 = 0xEE;
inline constexpr unsigned char kJpegApp15 = 0xEF;
inline constexpr unsigned char kJpegCom = 0xFE;

// One marker: its code, its segment's payload (without the length; empty for a marker that
// stands alone) and where the whole segment, fill bytes and marker included, lies in the file.
struct JpegSegment {
    unsigned char marker = 0;
    QByteArrayView payload;
    qsizetype start = 0;
    qsizetype end = 0;
};

// Walks the markers of a JPEG file one after another. Bytes between segments (the image data
// of a scan, stuffed zeros, stray bytes) are skipped as the decoder skips them; so are the
// restart markers inside the image data.
class CJpegMarkerWalk {
public:
    explicit CJpegMarkerWalk(QByteArrayView file) : m_file(file) {}

    // Whether the file starts as a JPEG file does.
    bool IsJpeg() const;
    // The next marker; false at the end of the bytes or where a segment runs past them. A scan
    // header cut short is still given, without payload, and ends the walk.
    bool Next(JpegSegment& segment);

private:
    QByteArrayView m_file;
    qsizetype m_pos = 2;
    bool m_bInScan = false;  // past a scan header: restart markers belong to the image data
};

// Calls visit for every segment before the image data, in file order (standalone markers have
// an empty payload). Returns where the image data's SOS segment starts, or -1 when file is not
// a JPEG, a segment runs past the end of the file or the file ends before its image data.
qsizetype WalkJpegSegments(QByteArrayView file, const std::function<void(const JpegSegment&)>& visit);

// Whether a segment is a frame header (SOF0 to SOF15 but DHT, JPG and DAC).
bool IsJpegFrameHeader(unsigned char marker);

// The file without the segments the library would parse itself: only tables, frame headers,
// JFIF (APP0) and Adobe colour transforms (APP14) are kept, so that no metadata reaches the
// library's parsers (its Exif and IPTC parsers crash on malformed blocks). Metadata is read
// by the metadata module instead. False as WalkJpegSegments fails.
bool DecodableJpeg(const QByteArray& file, QByteArray& decodable);
