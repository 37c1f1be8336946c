// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a picture is from a reference of the same size: the mean squared error over the three
// colour channels, and the PSNR in dB of such an error.
#include <FreeImagePlus.h>

#include <cmath>

inline double MeanSquaredError(fipImage a, fipImage b)
{
    if (!a.convertTo24Bits() || !b.convertTo24Bits() || a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
        return std::nan("");
    double squares = 0;
    for (unsigned y = 0; y < a.getHeight(); ++y) {
        const BYTE* pa = a.getScanLine(y);
        const BYTE* pb = b.getScanLine(y);
        for (unsigned i = 0; i < 3 * a.getWidth(); ++i)
            squares += double(pa[i] - pb[i]) * (pa[i] - pb[i]);
    }
    return squares / (3.0 * a.getWidth() * a.getHeight());
}

inline double Psnr(double mse)
{
    return 10.0 * std::log10(255.0 * 255.0 / mse);
}
