// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing picture files. Every read of a picture goes through ReadPicture
// (PictureReader.h), every write of a JPEG through WriteJpeg (the document's SavePicture uses it).
#include "core/PictureReader.h"
#include "core/ScreenSharpening.h"

#include <FreeImagePlus.h>
#include <QString>

// The JPEG quality the library uses when none is asked for, and the lowest a size limit may reach.
inline constexpr int kDefaultJpegQuality = 75;
inline constexpr int kMinJpegQuality = 40;

// How WriteJpeg encodes a picture.
struct JpegOptions {
    // 1 to 100; 0 keeps the quality and chroma subsampling of the file the picture was read
    // from (the library's default quality for a picture read from no JPEG).
    int nQuality = 0;
    // Leaves out location, maker notes, serial numbers and owner names (RemovePrivateData).
    bool bRemovePrivate = false;
    // When above 0, the file is written at the highest quality from kMinJpegQuality up to the
    // one above whose file has at most this many bytes, or at the lowest when none fits.
    qint64 nMaxBytes = 0;
    // Converts a colour picture into sRGB from the profile it carries and embeds the sRGB
    // profile, for copies seen where profiles are ignored; one without a profile is sRGB.
    bool bSrgb = false;
    // Sharpens the picture for the screen (after its scaling, which the caller has done).
    Sharpening sharpening = Sharpening::none;
};

// How a picture was written: its quality, and whether it kept to the size limit.
struct JpegWritten {
    int nQuality = 0;
    bool bFits = true;
};

// Writes img as JPEG (8-bit grey or 24-bit colour, converting a copy when needed) with the
// metadata it carries (AttachMetadata), which is made to describe it: orientation normal,
// since the pixels are upright, its own pixel size, and no embedded thumbnail of the source.
// The file is written beside the target under a temporary name, flushed, then renamed over
// it, so a failed write leaves any old file whole and no temporary file behind; a link at
// path is replaced, not written through (ReplaceFile). Everything is encoded in memory first:
// a size limit never writes more than once. False when nothing was written, with the cause of
// a failed file write in *pCause when given (left alone when the encoding failed). Needs no
// document, so it may run on any thread.
bool WriteJpeg(fipImage& img, const QString& path, QString* pCause = nullptr, const JpegOptions& options = {},
               JpegWritten* pWritten = nullptr);

// Turns the JPEG file at path by a quarter to the left or right without re-encoding it
// (TurnJpegLosslessly), replacing it as WriteJpeg does. False, with the file as it was, when
// the turn cannot be made without loss or the file cannot be read, or written (with the
// cause in *pCause when given).
bool TurnJpegFile(const QString& path, bool bLeft, QString* pCause = nullptr);

// Whether TurnJpegFile would turn the file at path without loss (TurnsLosslessly), judged from
// the start of the file.
bool JpegFileTurnsLosslessly(const QString& path, bool bLeft);
