// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader of JPEG files: through the image library, which decodes at a half, quarter or
// eighth of the size directly, after the file's markers were checked (JpegBounds) and its
// metadata taken out for the metadata module (JpegSegments). A first look is decoded by
// libjpeg-turbo straight into the picture's rows. A CMYK or YCCK JPEG is read as CMYK and
// converted into sRGB through its ICC profile (CmykColours).
#include "core/PictureReader.h"

#include <QByteArray>

struct JpegFrame;

class CJpegReader : public CFormatReader {
public:
    void Read(QFile& file, QSize box, PictureRead& picture) const override;
    // A reduced decode of an intact colour JPEG, written by libjpeg-turbo straight into the
    // picture, for the view only: without the file's density and encoding. Anything else, and
    // a file the decoder warns about, is read as Read does.
    void ReadFirstLook(QFile& file, QSize box, PictureRead& picture) const override;
};

// The bytes of the JPEG file open in source (at its start), read whole only when the frame
// header, read first from as little of the file as holds it, declares a picture within the
// pixel limit that the decoder reads and whose size fits the file's size, and the file has no
// more scans than encoders write. Empty, with the problem (and kind) in report, when not; the
// frame header in *pFrame when given.
QByteArray ReadBoundedJpeg(QFile& source, ReadReport& report, JpegFrame* pFrame = nullptr);
