// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of fitting a picture into a size box, shared by every fit of the program.
#include "framework/Rect.h"

#include <QSize>

// The factor that fits a picture of width by height into the box, either as the box stands or
// turned to the picture's orientation (a square picture counts as upright): the smaller of the
// two sides' factors. At least 1 when the picture fits already; 0 or less for a box without room.
double FitFactor(unsigned width, unsigned height, const CRect& rcBox, bool bBoxAsIs);

// A side scaled by the factor, rounded; never 0, which the library would refuse.
unsigned FittedSide(unsigned side, double factor);

// The longer side a picture of width by height may be decoded to and still fill box in either
// orientation (the stored orientation may differ from the upright one); 0 for the full size.
int ReducedSide(unsigned width, unsigned height, QSize box);
