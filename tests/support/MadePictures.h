// SPDX-License-Identifier: GPL-3.0-or-later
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
// A 24-bit picture of width by height tiled with real photos of the test data at their own
// resolution, so that it has a camera's fine detail; empty when a photo cannot be read.
fipImage PhotoMosaic(unsigned width, unsigned height);
// Writes a baseline JPEG of width by height to path (no Exif); true on success.
bool WriteJpeg(const QString& path, unsigned width, unsigned height);
// Writes a JPEG of a gradient of width by height with the library's save flags (a quality,
// a subsampling); true on success.
bool WriteJpegWith(const QString& path, unsigned width, unsigned height, int flags);
// Adds to the JPEG at path what cameras and photo managers store: Exif with a date taken, a
// camera model, a copyright, a GPS position, a serial number, an owner name, the pixel size and
// the orientation given; XMP with rights, a serial number and a GPS position; IPTC with a
// copyright, a date and a city; an ICC profile and a comment. True on success.
bool AddMetadata(const QString& path, int orientation = 1);
// Writes a small JPEG whose frame header claims width by height pixels: a copy of the baseline
// JPEG source when given, else a 64 x 64 one made here.
bool WriteJpegClaiming(const QString& path, unsigned width, unsigned height, const QString& source = {});

// Writes a progressive JPEG of one flat colour whose last scan is repeated until the file has
// scans scans: a decoder visits every block once per scan.
bool WriteJpegWithScans(const QString& path, unsigned width, unsigned height, int scans);

}  // namespace madepictures
