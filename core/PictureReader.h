// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way into a picture file. ReadPicture opens the file once (a regular file only, so a
// FIFO named like a picture cannot block), recognises its format from its first bytes, whatever
// its name ends in, and hands the open file to that format's reader: one reader per format
// behind one interface (JPEG; HEIC/HEIF; PNG, TIFF and WebP). Each reader checks the pixel limit
// and the file's size against what its declared picture can hold (PictureBudget.h) before it
// reads the file whole or decodes a pixel. Needs no document, so it may run on any thread.
#include "core/PictureFormats.h"

#include <FreeImagePlus.h>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

// Why a file is not shown as a picture.
enum class ReadProblem {
    none,
    gone,            // the file, or its folder, is not there
    noPermission,    // it may not be read
    notFile,         // a folder, a FIFO or a device: not a regular file
    empty,           // it holds no byte
    notPicture,      // not a picture of any kind read here
    foreignKind,     // a kind of picture not read here, named in the report's kind
    overPixelLimit,  // its declared size is larger than the pixel limit
    overBudget,      // the file is far larger than its declared picture can be
    damaged,         // of a format read here, but it cannot be decoded
};

// What reading a file found out about it, kept with the picture or shown instead of it.
struct ReadReport {
    PictureFormat format = PictureFormat::jpeg;  // as its first bytes say
    qint64 nFileSize = 0;                        // on disk, also when it cannot be read; 0 when gone
    ReadProblem problem = ReadProblem::none;
    QString kind;  // the kind of picture a foreignKind problem names ("a 12-bit JPEG")
};

// A problem's reason as one line for the user; empty for none.
QString ReadProblemText(const ReadReport& report);

// A picture read from its file.
struct PictureRead {
    fipImage img;  // upright, at full size or reduced as asked; invalid when report has a problem
    ReadReport report;
};

// The reader of one format. Read gets the file open at its start, with report.nFileSize and
// report.format set; it sets picture.img, or report.problem (and kind) when it cannot.
class CFormatReader {
public:
    virtual ~CFormatReader() = default;
    // Reads the picture, upright; a format that can decode at a reduced size does so when box
    // is not empty, never smaller than needed to cover box in either orientation.
    virtual void Read(QFile& file, QSize box, PictureRead& picture) const = 0;
    // Reads a first look at the picture, as fast as the format allows, to show until the full
    // read follows: a picture the file carries ready-made, however small, when the format has
    // one; else as Read does.
    virtual void ReadFirstLook(QFile& file, QSize box, PictureRead& picture) const { Read(file, box, picture); }
};

// The reader of a format.
const CFormatReader& ReaderOf(PictureFormat format);

// How much of a picture a read needs.
enum class ReadDetail {
    cover,      // at full size, or reduced to cover the box
    firstLook,  // what the file offers fastest, possibly smaller than the box (ReadFirstLook)
};

// Reads the picture at path: at full size, or reduced to cover box when box is not empty; a
// first look only when detail says so.
PictureRead ReadPicture(const QString& path, QSize box = {}, ReadDetail detail = ReadDetail::cover);

// How many pictures ReadPicture read on the application's own thread, the window's, since the
// program started: the window never waits for a file when it stays.
int PictureReadsOnWindowThread();

// The first kFormatHeadBytes of the file at path (fewer when it is shorter), from which
// FormatOfContent tells its format; empty when it cannot be read. Writes follow that format: a
// PNG named .jpg is turned as a PNG.
QByteArray FileHead(const QString& path);

// Opens the file at path for reading, telling why it cannot be: gone, noPermission or notFile.
// The file size and format are left to the caller.
ReadProblem OpenPictureFile(QFile& file, const QString& path);

// Loads a picture upright, carrying its metadata and, for a JPEG, its encoding (ReadPicture).
// A JPEG the decoder warned about (cut short, corrupt data) is read as far as it goes and
// marked damaged (PictureDamage). False, with img emptied, when the file cannot be read as a
// picture.
bool LoadPicture(fipImage& img, const QString& path);

// The same, but may decode a JPEG at a half, quarter or eighth of its size, never smaller than
// needed to fit it (in either orientation) into a box of nMinWidth by nMinHeight.
bool LoadPictureReduced(fipImage& img, const QString& path, int nMinWidth, int nMinHeight);

// For the readers: turns and flips img as Exif orientation 2 to 8 says, so that it stands upright.
bool MakeUpright(fipImage& img, int orientation);

// For the readers: makes img a 24-bit copy of source with its transparent parts put on white.
bool OnWhite(const QImage& source, fipImage& img);
