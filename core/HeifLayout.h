// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a HEIF file's boxes say about the pixels decoding it costs, read without decoding
// anything: the canvas its primary picture is put together on when it is made of other
// pictures (a grid of tiles or an overlay), and the largest picture coded in it. libheif
// decodes and converts every pixel of both, whatever size the file declares for the picture,
// so a few damaged bytes can cost minutes and gigabytes; they are compared with it first.
#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <QtGlobal>

struct HeifLayout {
    bool derived = false;  // the primary picture is a grid or an overlay
    quint32 canvasWidth = 0;
    quint32 canvasHeight = 0;
    quint32 gridTiles = 0;  // rows times columns of a grid
    quint64 largestCodedPixels = 0;  // over the HEVC sequence parameter sets of all items
};

// False when the boxes that say what the primary picture is, where a grid's or overlay's
// description lies, or how large a coded picture is, cannot be read.
bool ReadHeifLayout(const QByteArray& file, HeifLayout& layout);

// Whether decoding stays within the pixels the file declares for its primary picture: the
// canvas holds no more (its sides may be swapped) and a grid's tiles can cover it, and no coded
// picture holds more than four times as many, or as a phone's 512 x 512 tile, whichever is more.
bool DecodesWithinDeclared(const HeifLayout& layout, quint64 declaredPixels);

// The pixels of all the pictures the item properties of a meta box declare (their spatial
// extents), from the meta box's body; nothing when it cannot be read. A file far larger than
// they can fill holds no such pictures.
std::optional<quint64> DeclaredHeifPixels(QByteArrayView metaBody);
