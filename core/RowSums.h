// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sums of rows of samples as floats, in a loop written for vector instructions: the files that
// use it are compiled to vectorise it.

// Adds weight times the row in to sums.
inline void AddScaledRow(float* __restrict sums, const float* __restrict in, unsigned length, float weight)
{
    for (unsigned i = 0; i < length; ++i)
        sums[i] += weight * in[i];
}
