// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as Little CMS itself converts them, the reference for the program's conversions.
#include <QByteArray>
#include <array>
#include <vector>

// Colours (0xRRGGBB) converted from the colours of the ICC profile from into those of to
// (sRGB for an empty one), perceptual with black point compensation.
std::vector<int> LcmsConverted(const QByteArray& from, const QByteArray& to, const std::vector<int>& colours);

// A profile of the colours of the RGB profile from, written as a table of colours (A2B0)
// rather than as primaries and curves: Little CMS can use it, Qt's colour spaces cannot.
QByteArray TableProfile(const QByteArray& from);

// The inks of CMYK colours, C, M, Y and K, 0 for no ink.
using Inks = std::array<unsigned char, 4>;

// Inks converted from the CMYK profile from into sRGB colours (0xRRGGBB), as LcmsConverted.
std::vector<int> LcmsFromCmyk(const QByteArray& from, const std::vector<Inks>& inks);

// The largest difference of a channel between two lists of colours (255 when their lengths
// differ).
int ColourDifference(const std::vector<int>& a, const std::vector<int>& b);
