// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shrinking a picture for the screen without moire.
#include <FreeImagePlus.h>

// Makes dst a copy of src shrunk to exactly width by height (each at most src's own). Every
// target pixel is the mean of the area it covers in src, taken over cells of k by k source
// pixels, k the largest power of two not above the shrink factor: the first halvings work
// as a reduced-size JPEG decode does, so a pattern of 1-pixel stripes becomes an even grey.
// 8-bit grey, 24 and 32-bit pictures are shrunk here; others by the library's bilinear filter.
bool ShrinkForDisplay(const fipImage& src, fipImage& dst, unsigned width, unsigned height);
