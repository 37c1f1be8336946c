// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PngChunks.h"

namespace pngchunks {

// Builds PNG chunks and splices them into a PNG's bytes. Chunk frames a type and its data, and the
// functions that insert rely on the fixed sizes of the parts at both ends, so png must be a
// complete file.
std::uint32_t Crc32(const QByteArray& data)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= std::uint8_t(byte);
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only when a one is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian32(QByteArray& data, qsizetype at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = char(value >> (24 - 8 * i));
}

QByteArray Chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    // The length counts the data alone, while the CRC below covers the type too.
    PutBigEndian32(chunk, 0, std::uint32_t(data.size()));
    chunk += type + data;
    QByteArray crc(4, '\0');
    PutBigEndian32(crc, 0, Crc32(type + data));
    return chunk + crc;
}

QByteArray CompressedText(const QByteArray& keyword, const QByteArray& text)
{
    // qCompress puts the length first, then a zlib stream, which is what the chunk holds.
    return Chunk("zTXt", keyword + QByteArray(2, '\0') + qCompress(text, 9).mid(4));
}

QByteArray WithChunks(QByteArray png, const QByteArray& chunks)
{
    return png.insert(png.size() - 12, chunks);  // the end chunk is 12 bytes
}

QByteArray AfterHeader(const QByteArray& png, const QByteArray& chunks)
{
    // 8 bytes of signature plus a header chunk of 4 + 4 + 13 + 4 = 25 make 33.
    return png.left(33) + chunks + png.mid(33);  // signature and header chunk
}

QByteArray Animated(const QByteArray& png, std::uint32_t frames)
{
    // The frame count comes first; the play count after it stays zero, which means endless
    // looping.
    QByteArray control(8, '\0');
    PutBigEndian32(control, 0, frames);
    return AfterHeader(png, Chunk("acTL", control));
}

}  // namespace pngchunks
