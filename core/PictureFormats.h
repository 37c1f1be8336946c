#pragma once
// The file formats pictures are read from, told by the ending of their names (in any letter
// case). A file's content must be of the format its name says; a JPEG is read by the JPEG
// loader, everything else by the reader of its format (OtherFormatReader).
#include <QString>

enum class PictureFormat { jpeg, heif, png, tiff, webp };

// The format of the file at path: by its ending, JPEG for any ending not named here.
PictureFormat FormatOfName(const QString& path);

// The name of the JPEG copy of the picture named name: name itself for a JPEG, else name with
// its ending replaced by ".jpg" ("IMG_1234.HEIC" gives "IMG_1234.jpg").
QString CopyName(const QString& name);
