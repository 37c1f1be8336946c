// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader of PNG, TIFF and WebP files: PNG through libpng, streamed from the file into the
// picture; TIFF and WebP through Qt's image readers (with their allocation limit). Never
// through the image library's own parsers, which have the same kind of flaws its Exif parser
// had. The file's declared picture is read from its headers first: the file is read only when
// its size fits it and it is within the pixel limit. A PNG's text chunks are limited in number
// and size before any reader sees them: compressed text can unpack to a thousand times its
// size. The one use of QtGui in core: the readers need no display.
#include "core/PictureMetadata.h"
#include "core/PictureReader.h"

#include <QByteArray>
#include <QImage>

class CStoredPictureReader : public CFormatReader {
public:
    // The picture comes upright as its Exif orientation says, 24-bit, transparent parts on
    // white; 16-bit, palette, grey and CMYK pictures become 24-bit colour. A still WebP is
    // decoded at a reduced size when that covers box.
    void Read(QFile& file, QSize box, PictureRead& picture) const override;
};

// The bytes of the PNG, TIFF or WebP file open in file (report.format), read whole only when
// its declared picture is within the pixel limit and fits the file's size. Empty, with the
// problem in report, when not.
QByteArray ReadStoredFile(QFile& file, ReadReport& report);

// Whether the text chunks of a PNG file are all within the limits the readers keep (any other
// file: true). A rewrite of a file beyond them would lose what was left out.
bool PngTextWithinLimits(const QByteArray& bytes);

// The picture of a PNG, TIFF or WebP file as Qt's reader gives it, at its own bit depth, with
// its alpha channel, palette and colour space, its Exif orientation not applied; the number of
// pictures the file holds in *pImageCount when given. Checked against the pixel limit from the
// header first. False when the file is not of that format, damaged or over the limit.
bool ReadStoredPicture(const QByteArray& bytes, PictureFormat format, QImage& image, int* pImageCount = nullptr);

// The Exif data (without the tags that only describe a TIFF file's pixel layout) and XMP packet
// of a PNG, TIFF or WebP file, read by Exiv2; and, for a TIFF, its photometric interpretation
// (how it stores colours: 2 for RGB, 5 for CMYK, ...) in *pPhotometric when given, -1 when it
// has none. Malformed metadata counts as none.
PictureMetadata ReadStoredMetadata(const QByteArray& bytes, int* pPhotometric = nullptr);

// Sets the most Qt's image readers allocate for one picture, whatever its header says; once per
// process (SetUpPictureLibraries), as the limit is shared by every thread.
void LimitQtImageAllocation();
