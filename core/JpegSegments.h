#pragma once
// The marker segments of a JPEG file, walked with bounds checks of our own before the image
// library sees any of them: its parsers of Exif and IPTC data crash on malformed blocks.
#include <QByteArray>

struct JpegParts {
    // The file without the segments the library parses unsafely: every application segment
    // but JFIF (APP0), ICC profiles (APP2), Adobe colour transforms (APP14) and XMP packets.
    QByteArray decodable;
    // The TIFF structure of the first Exif segment, its "Exif\0\0" signature removed; empty
    // when there is none.
    QByteArray exif;
};

// Splits a JPEG file. False when file is not a JPEG, or when a segment before the image data
// runs past the end of the file or the file ends before its image data.
bool SplitJpeg(const QByteArray& file, JpegParts& parts);
