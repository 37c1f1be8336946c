// SPDX-License-Identifier: GPL-3.0-or-later
#include "MadePictures.h"

#include "TestData.h"
#include "core/PictureIO.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <exiv2/exiv2.hpp>

namespace madepictures {

// Makes test pictures in memory and JPEG files on disk. The in-memory makers return 24-bit
// bitmaps; the writers turn such a bitmap into bytes with Encode, may patch or extend those bytes,
// and hand them to WriteFile, which refuses empty data. A failed encoding thus travels as an empty
// array and ends as false. AddMetadata differs: it edits a file that already exists, through
// Exiv2.
fipImage Gradient(unsigned width, unsigned height)
{
    fipImage img(FIT_BITMAP, width, height, 24);
    for (unsigned y = 0; y < height; ++y) {
        BYTE* line = img.getScanLine(y);
        for (unsigned x = 0; x < width; ++x) {
            // With a width of 64, x = 0 gives 0 and x = 63 gives 255 * 63 / 63 = 255. The max
            // keeps a picture one pixel wide from dividing by zero.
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
    // On a little-endian machine the fields run blue, green, red, so a shade of 200 gives blue
    // 200, green 55 and red 128.
    RGBQUAD colour{shade, static_cast<BYTE>(255 - shade), 128, 0};
    for (unsigned y = 0; y < height; y += 7)
        for (unsigned x = 0; x < width; ++x)
            img.setPixelColor(x, y, &colour);
    return img;
}

fipImage PhotoMosaic(unsigned width, unsigned height)
{
    const QStringList tiles = {"camera-samples/hdr/canon_hdr_NO.jpg", "orientation/Landscape_1.jpg",
                               "orientation/Landscape_0.jpg"};
    fipImage mosaic(FIT_BITMAP, width, height, 24);
    int n = 0;
    for (unsigned y = 0; y < height; y += 1200) {
        // n runs on across rows instead of restarting, so the photos keep rotating through the
        // whole mosaic.
        for (unsigned x = 0; x < width; x += 1800, ++n) {
            fipImage tile;
            fipImage part;
            // Each part is clipped to what is left of the mosaic, as a paste that reaches over the
            // edge fails: at a width of 4000 the third tile starts at 3600 and may be 400 wide. A
            // photo larger than the 1800 x 1200 step is partly painted over by later tiles.
            if (!LoadPicture(tile, testdata::photo(tiles[n % tiles.size()])) ||
                !tile.copySubImage(part, 0, 0, int(std::min(tile.getWidth(), width - x)),
                                   int(std::min(tile.getHeight(), height - y))) ||
                !mosaic.pasteSubImage(part, int(x), int(y)))
                return {};
        }
    }
    return mosaic;
}

namespace {

QByteArray Encode(fipImage& img, int flags)
{
    fipMemoryIO memory;
    BYTE* bytes = nullptr;
    DWORD size = 0;
    if (!img.saveToMemory(FIF_JPEG, memory, flags) || !memory.acquire(&bytes, &size))
        return {};
    // acquire only lends the buffer that memory owns, so the bytes are copied here before memory
    // is destroyed.
    return QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
}

QByteArray EncodeJpeg(unsigned width, unsigned height, int flags = 0)
{
    fipImage img = Gradient(width, height);
    return Encode(img, flags);
}

bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // Emptiness is tested before the open, so a failed encoding neither creates the file nor
    // truncates an existing one.
    return !data.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

}  // namespace

bool WriteJpeg(const QString& path, unsigned width, unsigned height)
{
    return WriteFile(path, EncodeJpeg(width, height));
}

bool WriteJpegWith(const QString& path, unsigned width, unsigned height, int flags)
{
    return WriteFile(path, EncodeJpeg(width, height, flags));
}

bool AddMetadata(const QString& path, int orientation)
{
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        // Reading first keeps what the file already stores, since writeMetadata writes the whole
        // set back. It also fills in the pixel size used below.
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        exif["Exif.Image.Make"] = "Vellumo Test";
        exif["Exif.Image.Model"] = "Model T";
        // The integer's type decides the stored Exif type: 16 bits here make a short, 32 bits for
        // the pixel sizes below a long.
        exif["Exif.Image.Orientation"] = uint16_t(orientation);
        exif["Exif.Image.Copyright"] = "(c) Test Owner";
        exif["Exif.Photo.DateTimeOriginal"] = "2024:05:06 07:08:09";
        exif["Exif.Photo.BodySerialNumber"] = "SN-123456";
        exif["Exif.Photo.CameraOwnerName"] = "Test Owner";
        exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
        exif["Exif.GPSInfo.GPSLatitude"] = std::string("48/1 51/1 0/1");
        exif["Exif.Photo.PixelXDimension"] = uint32_t(image->pixelWidth());
        exif["Exif.Photo.PixelYDimension"] = uint32_t(image->pixelHeight());
        Exiv2::XmpData& xmp = image->xmpData();
        xmp["Xmp.dc.rights"] = "lang=\"x-default\" (c) Test Owner";
        xmp["Xmp.aux.SerialNumber"] = "SN-123456";
        xmp["Xmp.exif.GPSLatitude"] = "48,51.0N";
        Exiv2::IptcData& iptc = image->iptcData();
        iptc["Iptc.Application2.Copyright"] = "(c) Test Owner";
        iptc["Iptc.Application2.DateCreated"] = "2024-05-06";
        iptc["Iptc.Application2.City"] = "Hometown";
        QByteArray profile(256, 'p');  // only its size field need be right
        // A profile starts with its own length in big-endian order, so 256 becomes 00 00 01 00.
        qToBigEndian(quint32(profile.size()), profile.data());
        Exiv2::DataBuf icc(reinterpret_cast<const Exiv2::byte*>(profile.constData()), long(profile.size()));
        image->setIccProfile(icc, false);
        image->setComment("made for a test");
        // Nothing reaches the file before this call, so an exception from any step above leaves it
        // as it was.
        image->writeMetadata();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool WriteJpegClaiming(const QString& path, unsigned width, unsigned height, const QString& source)
{
    QFile sourceFile(source);
    QByteArray data = source.isEmpty() ? EncodeJpeg(64, 64)
                      : sourceFile.open(QIODevice::ReadOnly) ? sourceFile.readAll() : QByteArray();
    // The baseline frame header: FF C0, length, precision, height, width.
    const qsizetype sof = data.indexOf(QByteArray("\xFF\xC0", 2));
    // A progressive source has another frame marker, FF C2, and ends here, as does a source that
    // could not be read.
    if (sof < 0)
        return false;
    // Two bytes of marker, two of length and one of precision put the height at offset 5 and the
    // width at 7. Both fields hold 16 bits, so 65536 would be stored as 0.
    qToBigEndian(static_cast<quint16>(height), data.data() + sof + 5);
    qToBigEndian(static_cast<quint16>(width), data.data() + sof + 7);
    return WriteFile(path, data);
}

bool WriteJpegWithScans(const QString& path, unsigned width, unsigned height, int scans)
{
    fipImage img(FIT_BITMAP, width, height, 24);
    for (unsigned y = 0; y < height; ++y)
        std::fill_n(img.getScanLine(y), 3 * width, BYTE(128));
    QByteArray data = Encode(img, JPEG_PROGRESSIVE);
    const QByteArray sos("\xFF\xDA", 2);
    const qsizetype last = data.lastIndexOf(sos);
    const qsizetype end = data.size() - 2;  // the end marker
    // The encoder already writes several scans of its own; asking for fewer than those fails, as
    // scans are only ever added.
    if (last < 0 || !data.endsWith("\xFF\xD9") || data.count(sos) > scans)
        return false;
    // From the last scan's marker up to the end marker, header included, so that each copy is a
    // complete scan.
    const QByteArray scan = data.mid(last, end - last);
    QByteArray more;
    // If the encoder made 10 scans and 50 are wanted, 40 copies are added.
    for (qsizetype n = data.count(sos); n < scans; ++n)
        more += scan;
    data.insert(end, more);
    return WriteFile(path, data);
}

}  // namespace madepictures
