#pragma once
// Reading and writing picture files. Every read of a picture goes through LoadPicture or
// LoadPictureReduced, every write through WriteJpeg (the document's SavePicture uses it).
#include <FreeImagePlus.h>
#include <QString>

// The largest picture read: a side of 65535 pixels (sizes are 16-bit) and 250 megapixels.
// Larger pictures are refused from their header, before any pixel is decoded.
inline constexpr unsigned kMaxPictureSide = 65535;
inline constexpr unsigned long long kMaxPicturePixels = 250'000'000ULL;

// Loads a picture upright, turned and flipped as its Exif orientation says, carrying its
// metadata blocks and, for a JPEG, the quality it was encoded with for WriteJpeg. The format is
// the one its name ends in (FormatOfName): HEIC/HEIF, PNG, TIFF and WebP files are read by
// ReadOtherFormat, every other name must hold a JPEG. A JPEG the decoder warned about (cut
// short, corrupt data) is read as far as it goes and marked damaged (PictureDamage). False,
// with img emptied, when the file is missing, not of its format, too damaged to decode, or
// over the limit.
bool LoadPicture(fipImage& img, const QString& path);

// The same, but may decode a JPEG at a half, quarter or eighth of its size, never smaller
// than needed to fit it (in either orientation) into a box of nMinWidth by nMinHeight.
// Pictures of other formats are read at their full size.
bool LoadPictureReduced(fipImage& img, const QString& path, int nMinWidth, int nMinHeight);

// How many pictures LoadPicture and LoadPictureReduced read on the application's own thread,
// the window's, since the program started: the window never waits for a file when it stays.
int PictureReadsOnWindowThread();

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
