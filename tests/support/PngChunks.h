#pragma once
// PNG files changed chunk by chunk, for tests: chunks other programs write that ours must
// not lose or mangle.
#include <QByteArray>
#include <QtEndian>

namespace pngchunks {

// One chunk: its length, type, body and CRC.
inline QByteArray Chunk(const char* type, const QByteArray& body)
{
    const QByteArray typed = QByteArray(type) + body;
    quint32 crc = 0xFFFFFFFF;
    for (const char c : typed) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    QByteArray chunk(4, Qt::Uninitialized);
    qToBigEndian(quint32(body.size()), chunk.data());
    QByteArray tail(4, Qt::Uninitialized);
    qToBigEndian(~crc, tail.data());
    return chunk + typed + tail;
}

// png with chunks put right after its header chunk.
inline QByteArray AfterHeader(const QByteArray& png, const QByteArray& chunks)
{
    return png.left(33) + chunks + png.mid(33);
}

// png made an animation of frames pictures, as animated PNG files start: readers that know
// no animation show its first picture.
inline QByteArray Animated(const QByteArray& png, quint32 frames)
{
    QByteArray control(8, '\0');
    qToBigEndian(frames, control.data());
    return AfterHeader(png, Chunk("acTL", control));
}

}  // namespace pngchunks
