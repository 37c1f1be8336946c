#include "MadePictures.h"

#include <QFile>
#include <QtEndian>

namespace madepictures {

fipImage Gradient(unsigned width, unsigned height)
{
    fipImage img(FIT_BITMAP, width, height, 24);
    for (unsigned y = 0; y < height; ++y) {
        BYTE* line = img.getScanLine(y);
        for (unsigned x = 0; x < width; ++x) {
            line[3 * x + FI_RGBA_RED] = static_cast<BYTE>(255 * x / std::max(1u, width - 1));
            line[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(255 * y / std::max(1u, height - 1));
            line[3 * x + FI_RGBA_BLUE] = 64;
        }
    }
    return img;
}

fipImage Stripes(unsigned width, unsigned height, BYTE shade)
{
    fipImage img(FIT_BITMAP, width, height, 24);
    RGBQUAD colour{shade, static_cast<BYTE>(255 - shade), 128, 0};
    for (unsigned y = 0; y < height; y += 7)
        for (unsigned x = 0; x < width; ++x)
            img.setPixelColor(x, y, &colour);
    return img;
}

namespace {

QByteArray EncodeJpeg(unsigned width, unsigned height)
{
    fipImage img = Gradient(width, height);
    fipMemoryIO memory;
    BYTE* bytes = nullptr;
    DWORD size = 0;
    if (!img.saveToMemory(FIF_JPEG, memory, 0) || !memory.acquire(&bytes, &size))
        return {};
    return QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
}

bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return !data.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

}  // namespace

bool WriteJpeg(const QString& path, unsigned width, unsigned height)
{
    return WriteFile(path, EncodeJpeg(width, height));
}

bool WriteJpegClaiming(const QString& path, unsigned width, unsigned height, const QString& source)
{
    QFile sourceFile(source);
    QByteArray data = source.isEmpty() ? EncodeJpeg(64, 64)
                      : sourceFile.open(QIODevice::ReadOnly) ? sourceFile.readAll() : QByteArray();
    // The baseline frame header: FF C0, length, precision, height, width.
    const qsizetype sof = data.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return false;
    qToBigEndian(static_cast<quint16>(height), data.data() + sof + 5);
    qToBigEndian(static_cast<quint16>(width), data.data() + sof + 7);
    return WriteFile(path, data);
}

}  // namespace madepictures
