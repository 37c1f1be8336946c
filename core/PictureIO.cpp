#include "core/PictureIO.h"

#include "core/JpegSegments.h"
#include "framework/FileReplace.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exiv2/exiv2.hpp>

namespace {

// A JPEG file as the loader reads it: the bytes the image library decodes, and the Exif data
// parsed by Exiv2 rather than by the library, whose Exif parser crashes on malformed blocks.
struct PictureFile {
    QByteArray decodable;  // without the metadata the library parses unsafely
    int orientation = 1;   // the Exif orientation, 1 to 8
    QByteArray exifBlock;  // a clean Exif block re-encoded from the parsed data, "Exif\0\0" first
};

// Parses the Exif data into file's orientation and a freshly encoded block. Malformed Exif
// data counts as none.
void ReadExif(const QByteArray& tiff, PictureFile& file)
{
    if (tiff.isEmpty())
        return;
    // Odd metadata comes back as an exception; the library need not also print it.
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    try {
        Exiv2::ExifData exif;
        const Exiv2::ByteOrder byteOrder = Exiv2::ExifParser::decode(
            exif, reinterpret_cast<const Exiv2::byte*>(tiff.constData()), static_cast<uint32_t>(tiff.size()));
        const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        const long orientation = it != exif.end() && it->count() == 1 ? it->toLong() : 1;
        Exiv2::Blob blob;
        Exiv2::ExifParser::encode(blob, byteOrder, exif);
        file.orientation = orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
        file.exifBlock = QByteArray("Exif\0\0", 6) + QByteArray(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size()));
    } catch (const Exiv2::AnyError&) {
    } catch (const std::exception&) {
    }
}

// Reads a JPEG file. False when it cannot be read or is not a JPEG: pictures are JPEG files,
// and the library's parsers of other formats have the same kind of flaws as its Exif parser.
bool ReadPictureFile(const QString& path, PictureFile& file)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    JpegParts parts;
    if (!SplitJpeg(source.readAll(), parts))
        return false;
    file.decodable = std::move(parts.decodable);
    ReadExif(parts.exif, file);
    return true;
}

// A stream over bytes in memory for the image library, handing out whole blocks: the
// library's own memory stream copies a byte at a time, which slows a decode by a tenth.
struct ByteStream {
    const QByteArray& data;
    qsizetype pos = 0;
};

unsigned DLL_CALLCONV ReadBytes(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* stream = static_cast<ByteStream*>(handle);
    if (size == 0)
        return 0;
    const unsigned n = unsigned(std::min<qsizetype>(count, (stream->data.size() - stream->pos) / size));
    std::memcpy(buffer, stream->data.constData() + stream->pos, size_t(n) * size);
    stream->pos += qsizetype(n) * size;
    return n;
}

int DLL_CALLCONV SeekBytes(fi_handle handle, long offset, int origin)
{
    auto* stream = static_cast<ByteStream*>(handle);
    const qsizetype base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? stream->pos : stream->data.size();
    if (base + offset < 0 || base + offset > stream->data.size())
        return -1;
    stream->pos = base + offset;
    return 0;
}

long DLL_CALLCONV TellBytes(fi_handle handle)
{
    return long(static_cast<ByteStream*>(handle)->pos);
}

// Decodes the JPEG in data with the library's load flags; null when it cannot.
FIBITMAP* DecodeJpeg(const QByteArray& data, int flags)
{
    FreeImageIO io = {ReadBytes, nullptr, SeekBytes, TellBytes};
    ByteStream stream{data};
    return FreeImage_LoadFromHandle(FIF_JPEG, &io, &stream, flags);
}

// The size of the picture in file, read without decoding its pixels. False when the library
// cannot read its header or the picture is over the limit.
bool ReadSize(const PictureFile& file, unsigned& width, unsigned& height)
{
    FIBITMAP* dib = DecodeJpeg(file.decodable, FIF_LOAD_NOPIXELS);
    if (!dib)
        return false;
    width = FreeImage_GetWidth(dib);
    height = FreeImage_GetHeight(dib);
    FreeImage_Unload(dib);
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide
        && static_cast<unsigned long long>(width) * height <= kMaxPicturePixels;
}

// The longer side a JPEG of width by height may be decoded to and still fill a box of
// nMinWidth by nMinHeight in either orientation (the stored orientation may differ from the
// upright one); 0 for the full size.
int ReducedSide(unsigned width, unsigned height, int nMinWidth, int nMinHeight)
{
    const double w = width;
    const double h = height;
    const double scale = std::max(std::min(nMinWidth / w, nMinHeight / h), std::min(nMinWidth / h, nMinHeight / w));
    if (scale <= 0.0 || scale >= 1.0)
        return 0;
    return static_cast<int>(std::ceil(std::max(w, h) * scale));
}

// Turns and flips img as Exif orientation 2 to 8 says, so that it stands upright.
bool MakeUpright(fipImage& img, int orientation)
{
    switch (orientation) {
    case 2: return img.flipHorizontal();
    case 3: return img.rotate(180);
    case 4: return img.flipVertical();
    case 5: return img.rotate(90) && img.flipVertical();
    case 6: return img.rotate(-90);
    case 7: return img.rotate(-90) && img.flipVertical();
    case 8: return img.rotate(90);
    default: return true;
    }
}

// Gives img the Exif block as raw Exif data, which the JPEG writer stores as it is.
void AttachExif(fipImage& img, const QByteArray& block)
{
    if (block.isEmpty())
        return;
    fipTag tag;
    tag.setKey("ExifRaw");
    tag.setType(FIDT_BYTE);
    tag.setCount(DWORD(block.size()));
    tag.setLength(DWORD(block.size()));
    tag.setValue(block.constData());
    img.setMetadata(FIMD_EXIF_RAW, "ExifRaw", tag);
}

// Loads a picture, upright; reduced when the box is given (0 by 0 for the full size).
bool Load(fipImage& img, const QString& path, int nMinWidth, int nMinHeight)
{
    img.clear();
    PictureFile file;
    unsigned width = 0;
    unsigned height = 0;
    if (!ReadPictureFile(path, file) || !ReadSize(file, width, height))
        return false;
    img = DecodeJpeg(file.decodable, ReducedSide(width, height, nMinWidth, nMinHeight) << 16);
    if (!img.isValid() || !MakeUpright(img, file.orientation)) {
        img.clear();
        return false;
    }
    AttachExif(img, file.exifBlock);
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

bool WriteJpeg(fipImage& img, const QString& path, QString* pCause)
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
    return ReplaceFile(path, data, pCause);
}
