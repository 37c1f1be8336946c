// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sharpening for the screen: a picture made smaller looks soft, so web copies may be given an
// unsharp mask after their scaling, its radius and amount set by a step as photographers
// choose them: a light touch at Low, visible edges without halos at High.
#include <FreeImagePlus.h>

// The steps, as stored in the settings (0 to 3).
enum class Sharpening { none = 0, low = 1, standard = 2, high = 3 };

// Sharpens the 24-bit colour or 8-bit grey img by step, in bands on the pool; any other picture,
// and none, are left as they are.
void SharpenForScreen(fipImage& img, Sharpening step);
