#include "core/PictureIO.h"

#include "core/JpegBounds.h"
#include "core/JpegQuality.h"
#include "core/JpegSegments.h"
#include "core/LosslessTurn.h"
#include "core/OtherFormatReader.h"
#include "core/PictureDamage.h"
#include "core/PictureMetadata.h"
#include "framework/FileReplace.h"
#include "framework/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace {

// A JPEG file as the loader reads it: the bytes the image library decodes, without any
// metadata (read by the metadata module instead), and what the file says about itself.
struct PictureFile {
    QByteArray decodable;
    PictureMetadata metadata;
    JpegEncoding encoding;
};

// Reads the bytes of a JPEG file whose cost to decode is bounded: its frame header is read
// first, from as little of the file as holds it, and the file is read whole only when its size
// fits the size it declares and it has no more scans than encoders write. Empty when not.
QByteArray ReadBoundedJpeg(QFile& source)
{
    const qint64 size = source.size();
    QByteArray bytes;
    JpegFrame frame;
    for (qint64 headSize = 64 * 1024;; headSize *= 2) {
        bytes += source.read(std::min(size, headSize) - bytes.size());
        const FrameSearch search = ReadJpegFrame(bytes, frame);
        if (search == FrameSearch::found)
            break;
        if (search == FrameSearch::invalid || bytes.size() >= std::min(size, kMaxJpegMetadataBytes))
            return {};
    }
    if (size > MaxJpegFileSize(frame) || size < MinJpegFileSize(frame))
        return {};
    bytes += source.read(size - bytes.size());
    if (bytes.size() != size || CountJpegScans(bytes) > kMaxJpegScans)
        return {};
    return bytes;
}

// Reads a JPEG file. False when it cannot be read, is not a regular file (never opened, so a
// FIFO cannot block) or is not a JPEG: pictures are JPEG files, and the library's parsers of
// other formats have the same kind of flaws as its Exif parser.
bool ReadPictureFile(const QString& path, PictureFile& file)
{
    QFile source;
    if (!OpenRegularFile(source, path))
        return false;
    const QByteArray bytes = ReadBoundedJpeg(source);
    if (!DecodableJpeg(bytes, file.decodable))
        return false;
    file.metadata = ReadJpegMetadata(bytes);
    file.encoding = ReadJpegEncoding(bytes);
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

// Loads a picture of another format than JPEG, upright, at its full size.
bool LoadOtherFormat(fipImage& img, const QString& path, PictureFormat format)
{
    OtherFormatPicture picture;
    if (!ReadOtherFormat(path, format, picture) || !MakeUpright(picture.image, picture.orientation))
        return false;
    img = picture.image;
    AttachMetadata(img, picture.metadata);
    return true;
}

// Loads a picture, upright; reduced when the box is given (0 by 0 for the full size).
bool Load(fipImage& img, const QString& path, int nMinWidth, int nMinHeight)
{
    img.clear();
    const PictureFormat format = FormatOfName(path);
    if (format != PictureFormat::jpeg)
        return LoadOtherFormat(img, path, format);
    PictureFile file;
    unsigned width = 0;
    unsigned height = 0;
    const CDecodeWarnings warnings;
    if (!ReadPictureFile(path, file) || !ReadSize(file, width, height))
        return false;
    img = DecodeJpeg(file.decodable, ReducedSide(width, height, nMinWidth, nMinHeight) << 16);
    if (!img.isValid() || !MakeUpright(img, ExifOrientation(file.metadata))) {
        img.clear();
        return false;
    }
    AttachMetadata(img, file.metadata);
    AttachEncoding(img, file.encoding);
    MarkDamaged(img, warnings.Damage());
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

// Encodes img (of a depth JPEG stores) with the library's JPEG flags, then gives it the metadata.
bool EncodeJpeg(fipImage& img, int flags, const PictureMetadata& metadata, QByteArray& data)
{
    fipMemoryIO memory;
    BYTE* bytes = nullptr;
    DWORD size = 0;
    if (!img.saveToMemory(FIF_JPEG, memory, flags) || !memory.acquire(&bytes, &size))
        return false;
    // Whatever metadata the library wrote itself is replaced by ours.
    data = WithMetadata(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size)), metadata);
    return !data.isEmpty();
}

// The library's save flags for a quality (1 to 100) and a subsampling flag (0 for its default).
// Optimized Huffman tables make every file a little smaller at no cost in quality.
int SaveFlags(int nQuality, int nSubsampling)
{
    return nQuality | (nSubsampling ? nSubsampling : JPEG_SUBSAMPLING_420) | JPEG_OPTIMIZE;
}

// The JPEG bytes of img (of a depth JPEG stores) as options ask, and the quality they have.
bool EncodeAsAsked(fipImage& img, const JpegOptions& options, QByteArray& data, JpegWritten& written)
{
    PictureMetadata metadata = MetadataOf(img);
    DescribeUprightPicture(metadata, img.getWidth(), img.getHeight());
    if (options.bRemovePrivate)
        RemovePrivateData(metadata);
    const JpegEncoding source = EncodingOf(img);
    const bool bAsSource = options.nQuality == 0 && source.nQuality > 0;
    const int nTop = options.nQuality > 0 ? options.nQuality : bAsSource ? source.nQuality : kDefaultJpegQuality;
    const int nSubsampling = options.nQuality == 0 ? source.nSubsampling : 0;
    auto encode = [&](int nQuality, QByteArray& out) { return EncodeJpeg(img, SaveFlags(nQuality, nSubsampling), metadata, out); };
    auto fits = [&](const QByteArray& out) { return options.nMaxBytes <= 0 || out.size() <= options.nMaxBytes; };

    written = {nTop, true};
    if (!encode(nTop, data))
        return false;
    if (fits(data))
        return true;
    // The highest quality that fits, by bisection between one that fits and one that does not.
    int nFits = std::min(kMinJpegQuality, nTop);
    if (!encode(nFits, data))
        return false;
    written = {nFits, fits(data)};
    if (!written.bFits)
        return true;  // the smallest there is, though still too large
    int nTooLarge = nTop;
    QByteArray trial;
    while (nTooLarge - nFits > 1) {
        const int nMiddle = (nFits + nTooLarge) / 2;
        if (!encode(nMiddle, trial))
            return false;
        if (fits(trial)) {
            nFits = nMiddle;
            data.swap(trial);
        } else {
            nTooLarge = nMiddle;
        }
    }
    written.nQuality = nFits;
    return true;
}

}  // namespace

namespace {

std::atomic<int> g_nWindowThreadReads{0};

void CountRead()
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp && QThread::currentThread() == pApp->thread())
        ++g_nWindowThreadReads;
}

}  // namespace

int PictureReadsOnWindowThread()
{
    return g_nWindowThreadReads;
}

bool LoadPicture(fipImage& img, const QString& path)
{
    CountRead();
    return Load(img, path, 0, 0);
}

bool LoadPictureReduced(fipImage& img, const QString& path, int nMinWidth, int nMinHeight)
{
    CountRead();
    return Load(img, path, nMinWidth, nMinHeight);
}

bool WriteJpeg(fipImage& img, const QString& path, QString* pCause, const JpegOptions& options, JpegWritten* pWritten)
{
    if (!img.isValid())
        return false;
    QByteArray data;
    JpegWritten written;
    if (IsJpegDepth(img)) {
        if (!EncodeAsAsked(img, options, data, written))
            return false;
    } else {
        fipImage converted(img);
        if (!ConvertToJpegDepth(converted) || !EncodeAsAsked(converted, options, data, written))
            return false;
    }
    if (!ReplaceFile(path, data, pCause))
        return false;
    if (pWritten)
        *pWritten = written;
    return true;
}

bool TurnJpegFile(const QString& path, bool bLeft, QString* pCause)
{
    QFile source;
    if (!OpenRegularFile(source, path))
        return false;
    const QByteArray turned = TurnJpegLosslessly(ReadBoundedJpeg(source), bLeft);
    return !turned.isEmpty() && ReplaceFile(path, turned, pCause);
}
