#include "core/PictureIO.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <exiv2/exiv2.hpp>

namespace {

struct PictureHeader {
    FREE_IMAGE_FORMAT fif = FIF_UNKNOWN;
    unsigned width = 0;
    unsigned height = 0;
};

// The format and size of a picture file, read without decoding its pixels. False when the
// library cannot read the file's header or the picture is over the limit; formats whose
// header cannot be read alone are refused too, since their size is unknown until decoded.
bool ReadHeader(const QByteArray& file, PictureHeader& header)
{
    header.fif = FreeImage_GetFileType(file.constData(), 0);
    if (header.fif == FIF_UNKNOWN)
        header.fif = FreeImage_GetFIFFromFilename(file.constData());
    if (header.fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(header.fif)
        || !FreeImage_FIFSupportsNoPixels(header.fif))
        return false;
    FIBITMAP* dib = FreeImage_Load(header.fif, file.constData(), FIF_LOAD_NOPIXELS);
    if (!dib)
        return false;
    header.width = FreeImage_GetWidth(dib);
    header.height = FreeImage_GetHeight(dib);
    FreeImage_Unload(dib);
    return header.width > 0 && header.height > 0 && header.width <= kMaxPictureSide
        && header.height <= kMaxPictureSide
        && static_cast<unsigned long long>(header.width) * header.height <= kMaxPicturePixels;
}

// The longer side a JPEG may be decoded to and still fill a box of nMinWidth by nMinHeight
// in either orientation (the stored orientation may differ from the upright one); 0 for the
// full size.
int ReducedSide(const PictureHeader& header, int nMinWidth, int nMinHeight)
{
    const double w = header.width;
    const double h = header.height;
    const double scale = std::max(std::min(nMinWidth / w, nMinHeight / h), std::min(nMinWidth / h, nMinHeight / w));
    if (scale <= 0.0 || scale >= 1.0)
        return 0;
    return static_cast<int>(std::ceil(std::max(w, h) * scale));
}

// Loads a picture, upright; a JPEG reduced when the box is given (0 by 0 for the full size).
bool Load(fipImage& img, const QString& path, int nMinWidth, int nMinHeight)
{
    img.clear();
    const QByteArray file = QFile::encodeName(path);
    PictureHeader header;
    if (!ReadHeader(file, header))
        return false;
    int flags = 0;
    if (header.fif == FIF_JPEG)
        flags = JPEG_EXIFROTATE | (ReducedSide(header, nMinWidth, nMinHeight) << 16);
    if (!img.load(header.fif, file.constData(), flags) || !img.isValid()) {
        img.clear();
        return false;
    }
    return true;
}

// Whether JPEG can store the picture as it is: 24-bit colour or 8-bit grey.
bool IsJpegDepth(const fipImage& img)
{
    if (img.getImageType() != FIT_BITMAP)
        return false;
    return img.getBitsPerPixel() == 24 || (img.getBitsPerPixel() == 8 && img.getColorType() == FIC_MINISBLACK);
}

// Converts img to 8-bit grey (grey pictures) or 24-bit colour (everything else); alpha is dropped.
bool ConvertToJpegDepth(fipImage& img)
{
    if (img.getImageType() != FIT_BITMAP && !img.convertToType(FIT_BITMAP))
        return false;
    if (IsJpegDepth(img))
        return true;
    const FREE_IMAGE_COLOR_TYPE colorType = img.getColorType();
    if (img.getBitsPerPixel() <= 8 && (colorType == FIC_MINISBLACK || colorType == FIC_MINISWHITE))
        return img.convertToGrayscale();
    return img.convertTo24Bits();
}

// Encodes img as JPEG with the library's default settings.
bool EncodeJpeg(fipImage& img, QByteArray& data)
{
    fipMemoryIO memory;
    BYTE* bytes = nullptr;
    DWORD size = 0;
    if (!img.saveToMemory(FIF_JPEG, memory, 0) || !memory.acquire(&bytes, &size))
        return false;
    data = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    return true;
}

// Sets a metadata value only where the source had it.
template <typename Key, typename Data, typename Value>
void ReplaceIfPresent(Data& data, const char* key, const Value& value)
{
    if (data.findKey(Key(key)) != data.end())
        data[key] = value;
}

// Makes the Exif and XMP data the library copied from the source describe the written
// picture: normal orientation (its pixels are upright), its own size, and no embedded
// thumbnail, which would still show the source before any crop or turn. False when the
// metadata cannot be rewritten.
bool DescribeWrittenPicture(QByteArray& data, unsigned width, unsigned height)
{
    // Odd metadata comes back as an exception; the library need not also print it.
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(data.constData()),
                                               static_cast<long>(data.size()));
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        Exiv2::XmpData& xmp = image->xmpData();
        if (exif.empty() && xmp.empty())
            return true;
        ReplaceIfPresent<Exiv2::ExifKey>(exif, "Exif.Image.Orientation", static_cast<uint16_t>(1));
        ReplaceIfPresent<Exiv2::ExifKey>(exif, "Exif.Photo.PixelXDimension", static_cast<uint32_t>(width));
        ReplaceIfPresent<Exiv2::ExifKey>(exif, "Exif.Photo.PixelYDimension", static_cast<uint32_t>(height));
        Exiv2::ExifThumb(exif).erase();
        ReplaceIfPresent<Exiv2::XmpKey>(xmp, "Xmp.tiff.Orientation", "1");
        ReplaceIfPresent<Exiv2::XmpKey>(xmp, "Xmp.exif.PixelXDimension", std::to_string(width));
        ReplaceIfPresent<Exiv2::XmpKey>(xmp, "Xmp.exif.PixelYDimension", std::to_string(height));
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        if (io.open() != 0)
            return false;
        const Exiv2::DataBuf buffer = io.read(static_cast<long>(io.size()));
        io.close();
        data = QByteArray(reinterpret_cast<const char*>(buffer.pData_), buffer.size_);
        return !data.isEmpty();
    } catch (const Exiv2::AnyError&) {
        return false;
    }
}

// The JPEG bytes of img with metadata that describes it. When the metadata the library carried
// cannot be rewritten, the picture is encoded again without it rather than with a stale orientation.
bool EncodeUpright(fipImage& img, QByteArray& data)
{
    if (!EncodeJpeg(img, data))
        return false;
    if (DescribeWrittenPicture(data, img.getWidth(), img.getHeight()))
        return true;
    fipImage bare(img);
    bare.clearMetadata();
    return EncodeJpeg(bare, data);
}

}  // namespace

bool LoadPicture(fipImage& img, const QString& path)
{
    return Load(img, path, 0, 0);
}

bool LoadPictureReduced(fipImage& img, const QString& path, int nMinWidth, int nMinHeight)
{
    return Load(img, path, nMinWidth, nMinHeight);
}

bool WriteJpeg(fipImage& img, const QString& path)
{
    if (!img.isValid())
        return false;
    QByteArray data;
    if (IsJpegDepth(img)) {
        if (!EncodeUpright(img, data))
            return false;
    } else {
        fipImage converted(img);
        if (!ConvertToJpegDepth(converted) || !EncodeUpright(converted, data))
            return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
