// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A still WebP decoded straight at a reduced size: libwebp scales the rows as it converts them,
// so the full-size picture is never made.
#include <QByteArray>
#include <QImage>
#include <QSize>

// The still WebP in bytes decoded at the size that still covers box in either orientation
// (ReducedSide), 8-bit RGB or RGBA with its alpha, and its stored size in stored; a null image
// when it is animated, when it is not larger than that size, or when it cannot be decoded (the
// full decode then decides).
QImage DecodeWebpReduced(const QByteArray& bytes, QSize box, QSize& stored);

// The colour profile of the WebP in bytes (its ICCP chunk); empty when it has none.
QByteArray WebpColourProfile(const QByteArray& bytes);
