// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PNG files changed chunk by chunk, for tests: headers that claim other sizes, text put into a
// file, and chunks other programs write that ours must not lose or mangle.
#include <QByteArray>
#include <cstdint>

namespace pngchunks {

// The CRC-32 that every PNG chunk ends with, over its type and data.
std::uint32_t Crc32(const QByteArray& data);

void PutBigEndian32(QByteArray& data, qsizetype at, std::uint32_t value);

// A whole chunk: length, type, data and its CRC.
QByteArray Chunk(const QByteArray& type, const QByteArray& data);

// A compressed text chunk (zTXt) of keyword holding text.
QByteArray CompressedText(const QByteArray& keyword, const QByteArray& text);

// png with chunks put in just before its end chunk.
QByteArray WithChunks(QByteArray png, const QByteArray& chunks);

// png with chunks put right after its header chunk.
QByteArray AfterHeader(const QByteArray& png, const QByteArray& chunks);

// png made an animation of frames pictures, as animated PNG files start: readers that know
// no animation show its first picture.
QByteArray Animated(const QByteArray& png, std::uint32_t frames);

}  // namespace pngchunks
