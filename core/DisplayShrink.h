// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shrinking a picture for the screen without moire, or sharply over a short way.
#include <FreeImagePlus.h>

// Makes dst a copy of src shrunk to exactly width by height (each at most src's own). Every
// target pixel is the mean of the area it covers in src, taken over cells of k by k source
// pixels, k the largest power of two not above the shrink factor: the first halvings work
// as a reduced-size JPEG decode does, so a pattern of 1-pixel stripes becomes an even grey.
// 8-bit grey, 24 and 32-bit pictures are shrunk here; others by the library's bilinear filter.
bool ShrinkForDisplay(const fipImage& src, fipImage& dst, unsigned width, unsigned height);

// Makes dst a copy of src (only read) shrunk to exactly width by height (each at most src's
// own) with the three-lobed Lanczos filter, and with its metadata: as sharp as a careful resize
// over a short way, as after a reduced-size JPEG decode. Streams through src in bands of rows
// on the thread pool, with one row of sums for each, so it needs no picture between. False,
// with dst as it was, for a picture other than 8-bit grey, 24 or 32 bits.
bool ShrinkLanczos(fipImage& src, fipImage& dst, unsigned width, unsigned height);
