// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing pictures in tests: exactly, or by their look (encoder noise aside).
#include <FreeImagePlus.h>

namespace picturecompare {

// Same size, same depth and the same bytes in every pixel row.
bool SamePixels(const fipImage& a, const fipImage& b);
// Mean absolute difference per colour channel (0 to 255) of two pictures of the same aspect,
// compared as 16 x 16 thumbnails so that encoder noise and small size differences do not count.
double LookDifference(fipImage a, fipImage b);

}  // namespace picturecompare
