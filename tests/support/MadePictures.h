#pragma once
// Pictures made by tests: plain colour fields and files whose header claims a size that
// their data does not hold.
#include <FreeImagePlus.h>
#include <QString>

namespace madepictures {

// A 24-bit picture of width by height, with a gradient so that turns and flips show.
fipImage Gradient(unsigned width, unsigned height);
// A 24-bit picture of width by height with every seventh row in a colour set by shade: a big
// one takes a while to write, and two shades tell two versions apart.
fipImage Stripes(unsigned width, unsigned height, BYTE shade);
// Writes a baseline JPEG of width by height to path (no Exif); true on success.
bool WriteJpeg(const QString& path, unsigned width, unsigned height);
// Writes a small JPEG whose frame header claims width by height pixels: a copy of the baseline
// JPEG source when given, else a 64 x 64 one made here.
bool WriteJpegClaiming(const QString& path, unsigned width, unsigned height, const QString& source = {});

}  // namespace madepictures
