#include "core/OtherFormatReader.h"

#include "core/HeifLayout.h"
#include "core/PictureIO.h"
#include "framework/RegularFile.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>
#include <memory>

namespace {

// The largest file read: the largest picture within the pixel limit stored uncompressed at
// 16 bits in each of four channels, and room for metadata. Anything larger is no picture the
// loader would show, so it is refused before a byte is read.
constexpr qint64 kMaxFileBytes = qint64(kMaxPicturePixels) * 8 + (64 << 20);
// Qt's readers refuse to allocate more than this for one picture, whatever its header says.
constexpr int kAllocationLimitMb = int(kMaxFileBytes >> 20);

bool WithinPixelLimit(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide
        && static_cast<unsigned long long>(width * height) <= kMaxPicturePixels;
}

// A 24-bit copy of source with its transparent parts put on white. An opaque picture is
// copied straight from 24-bit rows (libheif's own buffer, for a HEIC), with no copy between.
fipImage OnWhite(const QImage& source)
{
    const bool bAlpha = source.hasAlphaChannel();
    const QImage rows = source.convertToFormat(bAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    const unsigned width = unsigned(rows.width());
    const unsigned height = unsigned(rows.height());
    fipImage img(FIT_BITMAP, width, height, 24);
    if (!img.isValid() || rows.isNull())
        return {};
    for (unsigned y = 0; y < height; ++y) {
        BYTE* out = img.getScanLine(height - 1 - y);
        if (!bAlpha) {
            const uchar* in = rows.constScanLine(int(y));
            for (unsigned x = 0; x < width; ++x, out += 3, in += 3) {
                out[FI_RGBA_RED] = in[0];
                out[FI_RGBA_GREEN] = in[1];
                out[FI_RGBA_BLUE] = in[2];
            }
            continue;
        }
        const QRgb* in = reinterpret_cast<const QRgb*>(rows.constScanLine(int(y)));
        for (unsigned x = 0; x < width; ++x, out += 3) {
            const int alpha = qAlpha(in[x]);
            const auto blend = [alpha](int value) { return BYTE((value * alpha + 255 * (255 - alpha) + 127) / 255); };
            out[FI_RGBA_RED] = blend(qRed(in[x]));
            out[FI_RGBA_GREEN] = blend(qGreen(in[x]));
            out[FI_RGBA_BLUE] = blend(qBlue(in[x]));
        }
    }
    return img;
}

// Exif tags that describe how a TIFF file stores its pixels: meaningless in any other file.
constexpr const char* kTiffLayoutKeys[] = {
    "Exif.Image.NewSubfileType", "Exif.Image.ImageWidth", "Exif.Image.ImageLength", "Exif.Image.BitsPerSample",
    "Exif.Image.Compression", "Exif.Image.PhotometricInterpretation", "Exif.Image.FillOrder",
    "Exif.Image.StripOffsets", "Exif.Image.SamplesPerPixel", "Exif.Image.RowsPerStrip",
    "Exif.Image.StripByteCounts", "Exif.Image.PlanarConfiguration", "Exif.Image.Predictor",
    "Exif.Image.ColorMap", "Exif.Image.TileWidth", "Exif.Image.TileLength", "Exif.Image.TileOffsets",
    "Exif.Image.TileByteCounts", "Exif.Image.SubIFDs", "Exif.Image.InkSet", "Exif.Image.ExtraSamples",
    "Exif.Image.SampleFormat", "Exif.Image.JPEGTables", "Exif.Image.InterColorProfile",
    "Exif.Image.ImageResources", "Exif.Image.XMLPacket", "Exif.Image.IPTCNAA",
};

// The Exif data as a TIFF structure encoded anew by Exiv2, without what only described how a
// TIFF file stores its pixels.
QByteArray EncodeExif(Exiv2::ExifData exif, Exiv2::ByteOrder byteOrder)
{
    for (const char* key : kTiffLayoutKeys) {
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        if (it != exif.end())
            exif.erase(it);
    }
    if (exif.empty())
        return {};
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, byteOrder == Exiv2::invalidByteOrder ? Exiv2::littleEndian : byteOrder, exif);
    return QByteArray(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size()));
}

// Reads a PNG, TIFF or WebP file with Qt's reader of that format.
bool ReadWithQt(const QByteArray& bytes, PictureFormat format, OtherFormatPicture& picture)
{
    QImage image;
    if (!ReadStoredPicture(bytes, format, image))
        return false;
    picture.image = OnWhite(image);
    if (!picture.image.isValid())
        return false;
    picture.metadata = ReadStoredMetadata(bytes);
    picture.metadata.icc = image.colorSpace().iccProfile();
    picture.orientation = ExifOrientation(picture.metadata);
    return true;
}

// libheif's objects, released when they go out of scope.
struct HeifDeleter {
    void operator()(heif_context* p) const { heif_context_free(p); }
    void operator()(heif_image_handle* p) const { heif_image_handle_release(p); }
    void operator()(heif_image* p) const { heif_image_release(p); }
    void operator()(heif_decoding_options* p) const { heif_decoding_options_free(p); }
};
template <typename T>
using HeifPtr = std::unique_ptr<T, HeifDeleter>;

// The metadata blocks of handle of a type ("Exif" or "mime"), with a content type when given.
QByteArray HeifMetadata(heif_image_handle* handle, const char* type, const char* contentType = nullptr)
{
    heif_item_id id = 0;
    const int count = heif_image_handle_get_list_of_metadata_block_IDs(handle, type, &id, 1);
    if (count < 1 || (contentType && qstrcmp(heif_image_handle_get_metadata_content_type(handle, id), contentType) != 0))
        return {};
    QByteArray data(qsizetype(heif_image_handle_get_metadata_size(handle, id)), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(handle, id, data.data()).code != heif_error_Ok)
        return {};
    return data;
}

// The TIFF structure of the Exif block of a HEIF file (which puts a 4-byte offset to it first);
// empty when there is none.
QByteArray HeifExif(heif_image_handle* handle)
{
    const QByteArray block = HeifMetadata(handle, "Exif");
    if (block.size() < 4)
        return {};
    const quint32 offset = quint32(uchar(block[0])) << 24 | quint32(uchar(block[1])) << 16 | quint32(uchar(block[2])) << 8 | uchar(block[3]);
    if (offset > quint32(block.size() - 4))
        return {};
    return block.mid(4 + offset);
}

QByteArray HeifProfile(heif_image_handle* handle)
{
    QByteArray profile(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), Qt::Uninitialized);
    if (profile.isEmpty() || heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok)
        return {};
    return profile;
}

// Reads a HEIC or HEIF file with libheif: its primary picture, with the file's rotation and
// mirror properties applied.
bool ReadWithLibheif(const QByteArray& bytes, OtherFormatPicture& picture)
{
    HeifPtr<heif_context> context(heif_context_alloc());
    heif_context_set_maximum_image_size_limit(context.get(), int(kMaxPictureSide));
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()), nullptr).code != heif_error_Ok)
        return false;
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return false;
    HeifPtr<heif_image_handle> handle(rawHandle);
    const int handleWidth = heif_image_handle_get_width(rawHandle);
    const int handleHeight = heif_image_handle_get_height(rawHandle);
    if (!WithinPixelLimit(handleWidth, handleHeight))
        return false;
    // A grid or overlay is put together on a canvas of the size its own description names,
    // and every coded picture is decoded at the size its own parameters name; neither need be
    // the size the file declares, and a few damaged bytes can ask for hundreds of megapixels,
    // which cost minutes to fill. No side may be longer than twice the longest declared one.
    const quint64 declaredPixels = quint64(std::max(0, heif_image_handle_get_ispe_width(rawHandle)))
        * quint64(std::max(0, heif_image_handle_get_ispe_height(rawHandle)));
    HeifLayout layout;
    if (!ReadHeifLayout(bytes, layout) || !DecodesWithinDeclared(layout, declaredPixels))
        return false;
    heif_context_set_maximum_image_size_limit(context.get(), 2 * std::max(handleWidth, handleHeight) + 1);

    const bool alpha = heif_image_handle_has_alpha_channel(rawHandle);
    HeifPtr<heif_decoding_options> options(heif_decoding_options_alloc());
    heif_image* rawImage = nullptr;
    if (heif_decode_image(rawHandle, &rawImage, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()).code != heif_error_Ok)
        return false;
    HeifPtr<heif_image> image(rawImage);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(rawImage, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(rawImage, heif_channel_interleaved);
    const int height = heif_image_get_height(rawImage, heif_channel_interleaved);
    if (!plane || !WithinPixelLimit(width, height))
        return false;
    picture.image = OnWhite(QImage(plane, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888));
    if (!picture.image.isValid())
        return false;
    picture.metadata.exif = HeifExif(rawHandle);
    picture.metadata.xmp = HeifMetadata(rawHandle, "mime", "application/rdf+xml");
    picture.metadata.icc = HeifProfile(rawHandle);
    return true;
}

// Whether no chunk of a PNG file claims more bytes than the file has left. libpng sets aside
// what a chunk claims before reading it, so a damaged length costs gigabytes; such a file is
// damaged anyway.
bool PngChunksWithinFile(const QByteArray& bytes)
{
    for (qsizetype at = 8; at + 8 <= bytes.size();) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (qint64(length) > bytes.size() - at - 12)
            return false;
        at += 12 + qsizetype(length);
    }
    return true;
}

const char* QtFormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::png: return "png";
    case PictureFormat::tiff: return "tiff";
    case PictureFormat::webp: return "webp";
    default: return nullptr;
    }
}

}  // namespace

QByteArray ReadPictureFile(const QString& path)
{
    QFile file;
    if (!OpenRegularFile(file, path) || file.size() > kMaxFileBytes)
        return {};
    return file.readAll();
}

bool ReadStoredPicture(const QByteArray& bytes, PictureFormat format, QImage& image, int* pImageCount)
{
    const char* name = QtFormatName(format);
    if (!name || (format == PictureFormat::png && !PngChunksWithinFile(bytes)))
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, name);
    reader.setAutoTransform(false);  // the loader applies the Exif orientation, the same way for every format
    if (pImageCount)
        *pImageCount = reader.imageCount();  // first: Qt's TIFF reader counts from where the device is
    const QSize size = reader.size();
    return WithinPixelLimit(size.width(), size.height()) && reader.read(&image);
}

PictureMetadata ReadStoredMetadata(const QByteArray& bytes, int* pPhotometric)
{
    PictureMetadata metadata;
    PrepareExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()));
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        if (pPhotometric) {
            const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.PhotometricInterpretation"));
            *pPhotometric = it == exif.end() ? -1 : int(it->toLong());
        }
        metadata.exif = EncodeExif(exif, image->byteOrder());
        metadata.xmp = QByteArray::fromStdString(image->xmpPacket());
    } catch (const Exiv2::AnyError&) {
    } catch (const std::exception&) {
    }
    return metadata;
}

bool ReadOtherFormat(const QString& path, PictureFormat format, OtherFormatPicture& picture)
{
    picture = {};
    const QByteArray bytes = ReadPictureFile(path);
    bool read = false;
    if (!bytes.isEmpty() && format != PictureFormat::jpeg)
        read = format == PictureFormat::heif ? ReadWithLibheif(bytes, picture) : ReadWithQt(bytes, format, picture);
    if (!read)
        picture = {};
    return read;
}

void LimitQtImageAllocation()
{
    QImageReader::setAllocationLimit(kAllocationLimitMb);
}
