#pragma once
// Reading pictures stored as HEIC/HEIF, PNG, TIFF or WebP, made for untrusted files: HEIC and
// HEIF through libheif, the others through Qt's image readers (with their allocation limit),
// never through the image library's own parsers, which have the same kind of flaws its Exif
// parser had. The one use of QtGui in core: the readers need no display.
#include "core/PictureFormats.h"
#include "core/PictureMetadata.h"

#include <FreeImagePlus.h>
#include <QByteArray>
#include <QImage>
#include <QString>

// A picture read from a file of one of these formats.
struct OtherFormatPicture {
    fipImage image;            // 24-bit colour, transparent parts on white
    int orientation = 1;       // the Exif orientation still to apply, 1 to 8
    PictureMetadata metadata;  // Exif (re-encoded by Exiv2), XMP and colour profile
};

// Reads the picture at path, a file of format (any but JPEG). Its size is checked against the
// pixel limit from its header before any pixel is decoded. The Exif orientation of PNG, TIFF
// and WebP is left to apply; HEIC/HEIF pictures come upright, turned and mirrored by the
// file's own properties (their Exif orientation repeats those and is ignored). 16-bit,
// palette, grey and CMYK pictures become 24-bit colour. False, with picture.image empty, when
// the file is missing, not a regular file, not of that format, damaged or over the limit.
bool ReadOtherFormat(const QString& path, PictureFormat format, OtherFormatPicture& picture);

// The whole file at path; empty when it is not a regular file, cannot be read, or is larger
// than any picture within the pixel limit can be.
QByteArray ReadPictureFile(const QString& path);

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
