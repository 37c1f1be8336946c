// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a JPEG file's markers say about the cost of decoding it, read before the decoder sees
// the file. A decoder's time and memory follow the size a file declares and its number of
// scans, not the file's own size: unchecked, a file of a few hundred bytes costs gigabytes,
// and one of a few kilobytes with thousands of scans costs minutes.
#include <QByteArrayView>
#include <QtGlobal>

// The frame header: the declared size and the 8 x 8 blocks of all components together, the
// bits of each sample, whether the coding is lossless (the decoder reads 8-bit samples of the
// DCT codings only) and the number of components (4 for CMYK and YCCK).
struct JpegFrame {
    unsigned width = 0;
    unsigned height = 0;
    qint64 blocks = 0;
    int precision = 8;
    bool bLossless = false;
    int components = 0;
};

enum class FrameSearch {
    found,      // the frame header was read
    truncated,  // head ends before the frame header: more of the file is needed
    invalid,    // not a JPEG, or a malformed frame header
};

// Reads the frame header from head, the start of a JPEG file.
FrameSearch ReadJpegFrame(QByteArrayView head, JpegFrame& frame);

// More metadata than any camera or editor writes around the image data: Exif, ICC profiles and
// XMP before it, preview pictures that some cameras append after it.
inline constexpr qint64 kMaxJpegMetadataBytes = 64LL << 20;

// The largest file a picture of the frame can be: every coefficient of every block coded with
// the longest code, over a progressive script's scans, all of it byte-stuffed, plus metadata.
// A larger file is no picture of that size, and reading it whole could exhaust memory.
qint64 MaxJpegFileSize(const JpegFrame& frame);

// The smallest file that holds a real part of the frame's picture: a whole picture codes every
// block of every component in at least one bit, and this is a quarter of that. A smaller file
// declares a size it does not hold, which a decoder would still fill out in full (a photo cut
// short keeps far more and still shows what it has). Arithmetic coding of a blank picture can
// go below it; no camera writes arithmetic coding.
qint64 MinJpegFileSize(const JpegFrame& frame);

// More scans than any encoder writes: libjpeg's progressive scripts have 6 to 10, the most
// elaborate encoders a few dozen. Each scan makes the decoder visit every block it covers again.
inline constexpr int kMaxJpegScans = 100;

// The number of scans (start-of-scan markers) in a JPEG file up to its end marker.
int CountJpegScans(QByteArrayView file);
