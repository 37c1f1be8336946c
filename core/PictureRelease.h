// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letting go of a large picture without waiting for it: giving the memory of a 24-megapixel
// picture back to the system takes a few milliseconds, which a switch to the next picture
// need not spend on the window's thread.
#include <FreeImagePlus.h>

// Empties img at once; its pixels are freed by a job of the thread pool.
void ReleaseAside(fipImage& img);
