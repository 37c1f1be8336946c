// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quality and chroma subsampling a JPEG file was encoded with, so that a picture written
// again is encoded no worse than its source.
#include <FreeImagePlus.h>
#include <QByteArray>

struct JpegEncoding {
    int nQuality = 0;      // 1 to 100 on the usual scale; 0 when unknown
    int nSubsampling = 0;  // the image library's JPEG_SUBSAMPLING_ flag; 0 when unknown
    bool operator==(const JpegEncoding&) const = default;
};

// Estimates the encoding of a JPEG file: the lowest quality on the usual scale whose
// quantization tables are at least as fine as the file's (so never lower than the quality the
// file was saved with), and its chroma subsampling. Unknown parts are 0.
JpegEncoding ReadJpegEncoding(const QByteArray& file);

// Carries the encoding of the file a picture was read from along with it.
void AttachEncoding(fipImage& img, const JpegEncoding& encoding);
JpegEncoding EncodingOf(const fipImage& img);
