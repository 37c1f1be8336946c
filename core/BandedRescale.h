// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scaling a picture down with the library's filters, in bands on the thread pool.
#include "framework/Rect.h"

#include <FreeImagePlus.h>

// Makes dst the area rc of src (inside src) scaled to width by height with filter: exactly
// the pixels and metadata the library's own rescale of that area gives, but without copying
// the area first, and a 24 or 32-bit picture made smaller in bands on the thread pool. False,
// with dst left as it was, when the library cannot scale it.
bool RescaleArea(fipImage& src, const CRect& rc, unsigned width, unsigned height, FREE_IMAGE_FILTER filter, fipImage& dst);
