// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quarter turns of PNG and TIFF originals, rewritten in their own format without loss: the
// file's own pixels are turned (not the 24-bit picture shown), so bit depth, alpha, grey and
// palette pictures and the colour profile stay as they were. HEIC and WebP files are never
// rewritten (most cannot be encoded again without loss).
#include "core/PictureFormats.h"

#include <QByteArray>
#include <QString>

// What the picture on the screen has that its file has not yet, in the order it was made,
// and the quarter turn to make on top of it.
struct PictureTurn {
    bool bLeft = false;      // counter-clockwise; clockwise when false
    int nAngle = 0;          // levelled by this many degrees, counter-clockwise
    bool bMirrored = false;  // flipped left to right after levelling
    bool bFlipped = false;   // flipped top to bottom after levelling
};

// The PNG or TIFF file (format) with its picture stood upright as its Exif orientation says,
// levelled, flipped and turned as turn says, encoded again in its format; its Exif and XMP
// data are kept, made to describe the upright picture (orientation 1, its own pixel size).
// Empty, with the reason in *pProblem, when that cannot be done without loss: the file holds
// several pictures or is an animated PNG, stores CMYK or other colours that are read as RGB,
// holds metadata Exiv2 cannot read, or does not read back exactly as turned.
QByteArray TurnPngOrTiff(const QByteArray& file, PictureFormat format, const PictureTurn& turn, QString* pProblem);

// Turns the PNG or TIFF file at path (TurnPngOrTiff) and replaces it atomically (ReplaceFile:
// same folder, never through a link, its permissions kept). False, with the file as it was
// and the cause naming it in *pCause, when it cannot be read, turned without loss, or written.
bool TurnPngOrTiffFile(const QString& path, PictureFormat format, const PictureTurn& turn, QString* pCause);
