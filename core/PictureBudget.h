// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What reading one picture may cost, for every format: the pixel limit, and the largest file a
// picture of a declared size can be. Both are checked from a file's headers, before its pixels
// are decoded or the file is read whole.
#include <QtGlobal>
#include <algorithm>

// The largest picture read: a side of 65535 pixels (sizes are 16-bit) and 250 megapixels.
inline constexpr unsigned kMaxPictureSide = 65535;
inline constexpr unsigned long long kMaxPicturePixels = 250'000'000ULL;

// Whether a picture of width by height pixels is within the pixel limit.
constexpr bool WithinPixelLimit(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= qint64(kMaxPictureSide) && height <= qint64(kMaxPictureSide)
        && static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) <= kMaxPicturePixels;
}

// More metadata than any camera or editor writes beside a picture: Exif, colour profiles, XMP
// and the preview pictures some cameras add.
inline constexpr qint64 kMaxMetadataBytes = 64LL << 20;

// The largest file of any format but JPEG (which has a tighter bound of its own) that holds
// pictures of nPixels in all: every pixel stored uncompressed in four channels of 32 bits, plus
// metadata. A larger file is no picture of that size: it is refused before it is read whole.
constexpr qint64 MaxPictureFileBytes(quint64 nPixels)
{
    return qint64(std::min<quint64>(nPixels, kMaxPicturePixels * 4) * 16) + kMaxMetadataBytes;
}

// The largest file read at all: the largest picture within the limit, as above.
inline constexpr qint64 kMaxFileBytes = MaxPictureFileBytes(kMaxPicturePixels);
