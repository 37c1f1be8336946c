// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader of HEIC and HEIF files, through libheif, made for untrusted files: the boxes that
// declare the pictures are read first, the file is read whole only when its size fits them, and
// what decoding would cost is compared with what they declare (HeifLayout) before libheif
// decodes a pixel.
#include "core/PictureReader.h"

class CHeifReader : public CFormatReader {
public:
    // The primary picture comes upright, turned and mirrored by the file's own properties (its
    // Exif orientation repeats those and is ignored), with its Exif, XMP and colour profile.
    void Read(QFile& file, QSize box, PictureRead& picture) const override;
    // The largest thumbnail the file carries of its primary picture, upright like it and marked
    // with the primary's size (FullPictureSize); the primary itself when it has none.
    void ReadFirstLook(QFile& file, QSize box, PictureRead& picture) const override;

private:
    void ReadPrimary(QFile& file, bool bThumbnail, PictureRead& picture) const;
};
