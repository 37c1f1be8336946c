#pragma once
// Pictures made by tests: plain colour fields and files whose header claims a size that
// their data does not hold.
#include <FreeImagePlus.h>
#include <QString>

namespace madepictures {

// A 24-bit picture of width by height, with a gradient so that turns and flips show.
fipImage Gradient(unsigned width, unsigned height);
// Writes a baseline JPEG of width by height to path (no Exif); true on success.
bool WriteJpeg(const QString& path, unsigned width, unsigned height);
// Writes a small JPEG whose frame header claims width by height pixels: a copy of the baseline
// JPEG source when given, else a 64 x 64 one made here.
bool WriteJpegClaiming(const QString& path, unsigned width, unsigned height, const QString& source = {});

}  // namespace madepictures
