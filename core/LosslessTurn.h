// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quarter turns of a JPEG file made in its compressed data, so that they lose nothing.
#include <QByteArray>

// The file turned by a quarter to the left (bLeft, counter-clockwise) or to the right, its
// pixels stored upright: a turn made together with what its Exif orientation asked for. The
// metadata is kept whole, with the orientation reset to 1 and the pixel sizes made true. Empty
// when that cannot be done without loss: the picture's sides are not whole blocks where the
// turn moves them, or the file is not a JPEG that decodes without a warning.
QByteArray TurnJpegLosslessly(const QByteArray& file, bool bLeft);

// Whether TurnJpegLosslessly would turn the file that head starts (through its frame header)
// without loss: the sides it moves are whole blocks. False when head does not reach that far.
bool TurnsLosslessly(const QByteArray& head, bool bLeft);
