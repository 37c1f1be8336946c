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
};
