// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A still WebP decoded by libwebp straight into the 24-bit picture, at a reduced size when that
// is all the view needs: libwebp scales the rows as it converts them, and an opaque picture is
// written into the picture's own rows, so no other copy of it is made.
#include <FreeImagePlus.h>
#include <QByteArray>
#include <QSize>

// Decodes the still WebP in bytes into img, 24-bit, transparency put on white: at the size that
// still covers box in either orientation (ReducedSide), marked with its stored size, when box is
// not empty and the picture is larger; else whole. False, with img empty, when it is animated or
// cannot be decoded.
bool DecodeWebp(const QByteArray& bytes, QSize box, fipImage& img);

// The colour profile of the WebP in bytes (its ICCP chunk); empty when it has none.
QByteArray WebpColourProfile(const QByteArray& bytes);
