#pragma once
// PNG chunks made by tests: headers that claim other sizes, and text put into a file.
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

}  // namespace pngchunks
