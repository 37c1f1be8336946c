#pragma once
// Reading and writing picture files. Every read of a picture goes through LoadPicture or
// LoadPictureReduced, every write through WriteJpeg (the document's SavePicture uses it).
#include <FreeImagePlus.h>
#include <QString>

// The largest picture read: a side of 65535 pixels (sizes are 16-bit) and 250 megapixels.
// Larger pictures are refused from their header, before any pixel is decoded.
inline constexpr unsigned kMaxPictureSide = 65535;
inline constexpr unsigned long long kMaxPicturePixels = 250'000'000ULL;

// Loads a JPEG picture upright, turned and flipped as its Exif orientation says, carrying its
// Exif data (as parsed and written anew, or none where it is malformed) for WriteJpeg. False,
// with img emptied, when the file is missing, not a JPEG the library decodes, or over the limit.
bool LoadPicture(fipImage& img, const QString& path);

// The same, but may decode a JPEG at a half, quarter or eighth of its size, never smaller
// than needed to fit it (in either orientation) into a box of nMinWidth by nMinHeight.
bool LoadPictureReduced(fipImage& img, const QString& path, int nMinWidth, int nMinHeight);

// Writes img as JPEG (8-bit grey or 24-bit colour, converting a copy when needed), keeping the
// source's Exif data but with the orientation reset to normal, since the pixels are upright,
// the pixel size of the written picture, and no embedded thumbnail of the source.
// The file is written beside the target under a temporary name, flushed, then renamed over
// it, so a failed write leaves any old file whole and no temporary file behind; a link at
// path is replaced, not written through (ReplaceFile). False when nothing was written, with
// the cause of a failed file write in *pCause when given (left alone when the encoding failed).
bool WriteJpeg(fipImage& img, const QString& path, QString* pCause = nullptr);
