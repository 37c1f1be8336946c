// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file formats pictures are read from. Which files a folder lists is told by the ending of
// their names (in any letter case), listed once in PictureFormats.cpp; how a file is read is
// told by its first bytes, so that a PNG named .jpg or a JPEG named .heic is read as what it is.
#include <QByteArrayView>
#include <QString>
#include <optional>

enum class PictureFormat { jpeg, heif, png, tiff, webp };

// The picture files of a folder, as CPictureList's Start and Count take them:
// every ending named here, in any letter case, in one search so that the pictures of all
// formats come in one natural order ("*.jpg|*.jpeg|*.heic|...").
extern const QString kPictureFiles;

// The format of the file at path by its ending, JPEG for any ending not named here.
PictureFormat FormatOfName(const QString& path);

// The format of a file from its first bytes (kFormatHeadBytes are enough); none when they are
// not the start of a file of any format read here.
inline constexpr qsizetype kFormatHeadBytes = 64;
std::optional<PictureFormat> FormatOfContent(QByteArrayView head);

// Whether a WebP file's first bytes (kFormatHeadBytes are enough) announce an animation: its
// extended header's animation flag. Only its first picture is shown.
bool IsAnimatedWebp(QByteArrayView head);

// The kind of picture a file holds that no reader here reads, named for the user from its
// first bytes ("a GIF picture"); empty when they are not the start of a picture known here.
QString ForeignPictureKind(QByteArrayView head);

// The name of the JPEG copy of the picture named name: name itself for a JPEG, else name with
// its ending replaced by ".jpg" ("IMG_1234.HEIC" gives "IMG_1234.jpg").
QString CopyName(const QString& name);
