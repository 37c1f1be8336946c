#pragma once
// The file formats pictures are read from, told by the ending of their names (in any letter
// case). A file's content must be of the format its name says; a JPEG is read by the JPEG
// loader, everything else by the reader of its format (OtherFormatReader). The endings are
// listed once, in PictureFormats.cpp: the folder's listing and the readers both follow them.
#include <QString>

enum class PictureFormat { jpeg, heif, png, tiff, webp };

// The picture files of a folder, as CPictureList's Start and Count take them:
// every ending named here, in any letter case, in one search so that the pictures of all
// formats come in one natural order ("*.jpg|*.jpeg|*.heic|...").
extern const QString kPictureFiles;

// The format of the file at path: by its ending, JPEG for any ending not named here.
PictureFormat FormatOfName(const QString& path);

// The name of the JPEG copy of the picture named name: name itself for a JPEG, else name with
// its ending replaced by ".jpg" ("IMG_1234.HEIC" gives "IMG_1234.jpg").
QString CopyName(const QString& name);
