#pragma once
// The marker segments of a JPEG file, walked with bounds checks of our own before the image
// library sees any of them: its parsers of Exif and IPTC data crash on malformed blocks.
#include <QByteArray>
#include <QByteArrayView>
#include <functional>

inline constexpr unsigned char kJpegApp0 = 0xE0;
inline constexpr unsigned char kJpegApp1 = 0xE1;
inline constexpr unsigned char kJpegApp2 = 0xE2;
inline constexpr unsigned char kJpegApp13 = 0xED;
inline constexpr unsigned char kJpegApp14 = 0xEE;
inline constexpr unsigned char kJpegCom = 0xFE;
inline constexpr unsigned char kJpegDqt = 0xDB;

// One segment before the image data: its marker, its payload (without the length) and where
// the whole segment, fill bytes and marker included, lies in the file.
struct JpegSegment {
    unsigned char marker = 0;
    QByteArrayView payload;
    qsizetype start = 0;
    qsizetype end = 0;
};

// Calls visit for every segment before the image data, in file order (standalone markers have
// an empty payload). Returns where the image data's SOS segment starts, or -1 when file is not
// a JPEG, a segment runs past the end of the file or the file ends before its image data.
qsizetype WalkJpegSegments(const QByteArray& file, const std::function<void(const JpegSegment&)>& visit);

// Whether a segment is a frame header (SOF0 to SOF15 but DHT, JPG and DAC).
bool IsJpegFrameHeader(unsigned char marker);

// The file without the segments the library would parse itself: only tables, frame headers,
// JFIF (APP0) and Adobe colour transforms (APP14) are kept, so that no metadata reaches the
// library's parsers (its Exif and IPTC parsers crash on malformed blocks). Metadata is read
// by the metadata module instead. False as WalkJpegSegments fails.
bool DecodableJpeg(const QByteArray& file, QByteArray& decodable);
