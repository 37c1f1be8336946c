// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StoredPictureReader.h"

#include "core/DecodeBudget.h"
#include "core/FittedPicture.h"
#include "core/PictureBudget.h"
#include "core/PictureMetadata.h"
#include "core/PngDecode.h"
#include "core/TiffDecode.h"
#include "core/WebpDecode.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QImageReader>
#include <QtEndian>
#include <exiv2/exiv2.hpp>

namespace {

// Qt's readers refuse to allocate more than this for one picture, whatever its header says.
constexpr int kAllocationLimitMb = int((qint64(kMaxPicturePixels) * 8 + kMaxMetadataBytes) >> 20);

// What a file's headers declare: the pixels of all its pictures, and for a TIFF how its first
// picture stores samples (3 for floating point).
struct Declared {
    quint64 pixels = 0;
    bool bWithinLimit = true;  // every picture within the pixel limit
    int sampleFormat = 1;
};

quint32 BigEndian32(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.data() + at);
}

quint32 LittleEndian24(QByteArrayView bytes, qsizetype at)
{
    return quint32(uchar(bytes[at])) | quint32(uchar(bytes[at + 1])) << 8 | quint32(uchar(bytes[at + 2])) << 16;
}

void Declare(Declared& declared, quint64 width, quint64 height)
{
    declared.pixels += width * height;
    declared.bWithinLimit = declared.bWithinLimit && WithinPixelLimit(qint64(width), qint64(height));
}

// A PNG's header chunk comes first.
std::optional<Declared> DeclaredPng(QByteArrayView head)
{
    if (head.size() < 24 || head.sliced(12, 4) != "IHDR")
        return std::nullopt;
    Declared declared;
    Declare(declared, BigEndian32(head, 16), BigEndian32(head, 20));
    return declared;
}

// A WebP file's first chunk: a lossy frame, a lossless one, or the extended header with the
// canvas size. An animation's frames are not counted: its file may be as large as any picture.
std::optional<Declared> DeclaredWebp(QByteArrayView head)
{
    if (head.size() < 30)
        return std::nullopt;
    const QByteArrayView chunk = head.sliced(12, 4);
    Declared declared;
    if (chunk == "VP8X") {
        Declare(declared, LittleEndian24(head, 24) + 1, LittleEndian24(head, 27) + 1);
        if (uchar(head[20]) & 0x02)
            declared.pixels = kMaxPicturePixels;
    } else if (chunk == "VP8L" && uchar(head[20]) == 0x2F) {
        const quint32 bits = qFromLittleEndian<quint32>(head.data() + 21);
        Declare(declared, (bits & 0x3FFF) + 1, (bits >> 14 & 0x3FFF) + 1);
    } else if (chunk == "VP8 " && head.sliced(23, 3) == "\x9D\x01\x2A") {
        Declare(declared, qFromLittleEndian<quint16>(head.data() + 26) & 0x3FFF, qFromLittleEndian<quint16>(head.data() + 28) & 0x3FFF);
    } else {
        return std::nullopt;
    }
    return declared;
}

// The pictures of a TIFF file's chain of directories, read with seeks wherever they lie.
std::optional<Declared> DeclaredTiff(QFile& file)
{
    constexpr int kMaxDirectories = 4096;
    const QByteArray head = file.read(8);
    if (head.size() < 8)
        return std::nullopt;
    const bool bLittle = head[0] == 'I';
    const auto field = [bLittle](const QByteArray& bytes, qsizetype at, int size) -> quint32 {
        if (size == 2)
            return bLittle ? qFromLittleEndian<quint16>(bytes.constData() + at) : qFromBigEndian<quint16>(bytes.constData() + at);
        return bLittle ? qFromLittleEndian<quint32>(bytes.constData() + at) : qFromBigEndian<quint32>(bytes.constData() + at);
    };
    Declared declared;
    quint32 offset = field(head, 4, 4);
    for (int n = 0; offset != 0 && n < kMaxDirectories; ++n) {
        QByteArray count;
        if (!file.seek(offset) || (count = file.read(2)).size() < 2)
            return n > 0 ? std::optional(declared) : std::nullopt;
        const quint32 entries = field(count, 0, 2);
        const QByteArray directory = file.read(qint64(entries) * 12 + 4);
        if (directory.size() < qsizetype(entries) * 12 + 4)
            return n > 0 ? std::optional(declared) : std::nullopt;
        quint64 width = 0;
        quint64 height = 0;
        for (quint32 e = 0; e < entries; ++e) {
            const qsizetype at = qsizetype(e) * 12;
            const quint32 tag = field(directory, at, 2);
            const quint32 type = field(directory, at + 2, 2);
            const quint32 value = type == 3 ? field(directory, at + 8, 2) : field(directory, at + 8, 4);
            if (tag == 256)
                width = value;
            else if (tag == 257)
                height = value;
            else if (tag == 339 && n == 0)
                declared.sampleFormat = int(value);
        }
        Declare(declared, width, height);
        const quint32 next = field(directory, qsizetype(entries) * 12, 4);
        if (next <= offset)  // directories that loop back are read once
            break;
        offset = next;
    }
    return declared;
}

std::optional<Declared> DeclaredPicture(QFile& file, PictureFormat format)
{
    const QByteArray head = file.peek(64);
    switch (format) {
    case PictureFormat::png: return DeclaredPng(head);
    case PictureFormat::webp: return DeclaredWebp(head);
    case PictureFormat::tiff: return DeclaredTiff(file);
    default: return std::nullopt;
    }
}

// A PNG text chunk: uncompressed (tEXt, an iTXt without compression) or compressed (zTXt, an
// iTXt with it), with the keyword that names its content.
struct PngText {
    QByteArrayView keyword;
    bool bCompressed = false;
};

std::optional<PngText> TextChunk(QByteArrayView type, QByteArrayView data)
{
    if (type != "tEXt" && type != "zTXt" && type != "iTXt")
        return std::nullopt;
    const qsizetype end = data.indexOf('\0');
    PngText text{end < 0 ? data : data.first(end), type == "zTXt"};
    if (type == "iTXt")
        text.bCompressed = end >= 0 && end + 1 < data.size() && data[end + 1] != 0;
    return text;
}

// The metadata Exiv2 reads from text chunks: XMP, and Exif or IPTC stored as raw profiles.
bool IsMetadataKeyword(QByteArrayView keyword)
{
    return keyword == "XML:com.adobe.xmp" || keyword.startsWith("Raw profile type ");
}

// How much PNG text is kept for the readers: enough for any metadata and comments a camera or
// editor writes, and little enough that compressed text cannot unpack to gigabytes. Other
// compressed text is left out: a compressed chunk can unpack to a thousand times its size.
constexpr int kMaxKeptTextChunks = 64;
constexpr qsizetype kMaxPlainTextBytes = 1 << 20;
constexpr int kMaxCompressedMetadataChunks = 4;
constexpr qsizetype kMaxCompressedMetadataBytes = 64 << 10;

// The PNG file with its text chunks within the limits above; the same bytes when they are
// already. *pWithin tells whether they were, when given.
QByteArray WithinTextLimits(const QByteArray& bytes, bool* pWithin = nullptr)
{
    QByteArray kept;  // made at the first chunk left out: until then the file is kept whole
    bool bWithin = true;
    int nKept = 0;
    int nCompressed = 0;
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const qsizetype length = qsizetype(BigEndian32(bytes, at));
        const qsizetype end = at + 12 + length;
        if (length > bytes.size() - at - 12)
            break;
        const std::optional<PngText> text = TextChunk(QByteArrayView(bytes).sliced(at + 4, 4), QByteArrayView(bytes).sliced(at + 8, length));
        bool bKeep = !text;
        if (text && text->bCompressed)
            bKeep = IsMetadataKeyword(text->keyword) && length <= kMaxCompressedMetadataBytes && nCompressed++ < kMaxCompressedMetadataChunks;
        else if (text)
            bKeep = length <= kMaxPlainTextBytes;
        if (text && bKeep)
            bKeep = nKept++ < kMaxKeptTextChunks;
        if (!bKeep && bWithin)
            kept = bytes.first(at);
        else if (bKeep && !bWithin)
            kept += QByteArrayView(bytes).sliced(at, end - at);
        bWithin = bWithin && bKeep;
        at = end;
    }
    if (pWithin)
        *pWithin = bWithin;
    return bWithin ? bytes : kept;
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

// The bytes the readers of format see: a PNG within the text limits.
QByteArray Readable(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG") ? WithinTextLimits(bytes) : bytes;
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
QByteArray ExifWithoutTiffLayout(Exiv2::ExifData exif, Exiv2::ByteOrder byteOrder)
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

}  // namespace

namespace {

// The pixels the file open in file declares, when it may be read: within the pixel limit, and
// no larger than its picture can be. Empty, with the problem in report, when not.
std::optional<quint64> ReadablePixels(QFile& file, ReadReport& report)
{
    const std::optional<Declared> declared = DeclaredPicture(file, report.format);
    if (!declared)
        report.problem = ReadProblem::damaged;
    else if (!declared->bWithinLimit)
        report.problem = ReadProblem::overPixelLimit;
    else if (report.nFileSize > MaxPictureFileBytes(declared->pixels))
        report.problem = ReadProblem::overBudget;
    if (report.problem != ReadProblem::none)
        return {};
    if (declared->sampleFormat == 3)
        report.kind = QCoreApplication::translate("PictureKind", "a floating-point TIFF");  // named should Qt's reader refuse it
    return declared->pixels;
}

// The whole of the file open in file; empty, with report.problem damaged, when it cannot be
// read to the size it had.
QByteArray ReadWhole(QFile& file, ReadReport& report)
{
    QByteArray bytes = file.seek(0) ? file.readAll() : QByteArray();
    if (bytes.size() == report.nFileSize)
        return bytes;
    report.problem = ReadProblem::damaged;
    return {};
}

}  // namespace

QByteArray ReadStoredFile(QFile& file, ReadReport& report)
{
    return ReadablePixels(file, report) ? ReadWhole(file, report) : QByteArray();
}

bool PngTextWithinLimits(const QByteArray& bytes)
{
    bool bWithin = true;
    if (bytes.startsWith("\x89PNG"))
        WithinTextLimits(bytes, &bWithin);
    return bWithin;
}

bool ReadStoredPicture(const QByteArray& file, PictureFormat format, QImage& image, int* pImageCount)
{
    const char* name = QtFormatName(format);
    if (!name || (format == PictureFormat::png && !PngChunksWithinFile(file)))
        return false;
    QBuffer buffer;
    buffer.setData(Readable(file));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, name);
    reader.setAutoTransform(false);  // the loader applies the Exif orientation, the same way for every format
    if (pImageCount)
        *pImageCount = reader.imageCount();  // first: Qt's TIFF reader counts from where the device is
    const QSize size = reader.size();
    return WithinPixelLimit(size.width(), size.height()) && reader.read(&image);
}

namespace {

// The metadata of the picture Exiv2 opens with open(); none when it cannot.
template <class Open>
PictureMetadata ReadMetadataWith(const Open& open, int* pPhotometric)
{
    PictureMetadata metadata;
    PrepareExiv2();
    const std::lock_guard lock(Exiv2Lock());
    try {
        auto image = open();
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        if (pPhotometric) {
            const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.PhotometricInterpretation"));
            *pPhotometric = it == exif.end() ? -1 : int(it->toLong());
        }
        metadata.exif = ExifWithoutTiffLayout(exif, image->byteOrder());
        metadata.xmp = QByteArray::fromStdString(image->xmpPacket());
    } catch (const Exiv2::AnyError&) {
    } catch (const std::exception&) {
    }
    return metadata;
}

}  // namespace

PictureMetadata ReadStoredMetadata(const QByteArray& file, int* pPhotometric)
{
    const QByteArray bytes = Readable(file);
    return ReadMetadataWith(
        [&] { return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size())); },
        pPhotometric);
}

namespace {

// The chunks of the PNG file open in file, after its signature, but for its pixel data (IDAT):
// what the metadata reader needs, without the bulk of the file. Empty when a chunk claims
// more bytes than the file has left (libpng would set aside what it claims: such a file is
// damaged anyway).
QByteArray PngWithoutPixelData(QFile& file)
{
    const qint64 size = file.size();
    QByteArray kept = file.seek(0) ? file.read(8) : QByteArray();
    for (qint64 at = 8; at + 12 <= size;) {
        const QByteArray header = file.read(8);
        const qint64 length = header.size() == 8 ? qint64(qFromBigEndian<quint32>(header.constData())) : -1;
        if (length < 0 || length > size - at - 12)
            return {};
        if (header.endsWith("IDAT")) {
            if (!file.seek(at + 12 + length))
                return {};
        } else {
            kept += header + file.read(length + 4);
        }
        at += 12 + length;
    }
    return kept;
}

// The picture of a PNG file, streamed from the file straight into img, and its metadata.
bool ReadPng(QFile& file, fipImage& img, PictureMetadata& metadata)
{
    const QByteArray chunks = PngWithoutPixelData(file);
    if (chunks.isEmpty() || !file.seek(0))
        return false;
    metadata = ReadStoredMetadata(chunks);
    return DecodePng(file, img, &metadata.icc);
}

// The picture of a TIFF file, streamed from the file straight into img, and its metadata
// (read by Exiv2 from the file at its path: a TIFF's metadata lies anywhere in it).
bool ReadTiff(QFile& file, fipImage& img, PictureMetadata& metadata)
{
    if (!file.seek(0))
        return false;
    metadata = ReadMetadataWith([&] { return Exiv2::ImageFactory::open(QFile::encodeName(file.fileName()).toStdString()); },
                                nullptr);
    return DecodeTiff(file, img, &metadata.icc);
}

// The picture of a WebP file, at a reduced size when that covers box, decoded by libwebp
// straight into img, and its metadata. An animated one is read by Qt's reader, which gives its
// first frame, and put on white.
bool ReadWebp(QFile& file, QSize box, ReadReport& report, fipImage& img, PictureMetadata& metadata)
{
    QByteArray bytes = ReadWhole(file, report);
    metadata = ReadStoredMetadata(bytes);
    if (DecodeWebp(bytes, box, img)) {
        metadata.icc = WebpColourProfile(bytes);
        return true;
    }
    QImage image;
    if (!ReadStoredPicture(bytes, report.format, image))
        return false;
    metadata.icc = image.colorSpace().iccProfile();
    bytes = QByteArray();
    return OnWhite(image, img);
}

}  // namespace

void CStoredPictureReader::Read(QFile& file, QSize box, PictureRead& picture) const
{
    ReadReport& report = picture.report;
    const std::optional<quint64> nPixels = ReadablePixels(file, report);
    if (!nPixels)
        return;
    const CDecodeAllowance allowance(*nPixels);
    PictureMetadata metadata;
    // A PNG or TIFF streams from its file straight into the picture: it is never held whole
    // beside it.
    bool bRead = false;
    switch (report.format) {
    case PictureFormat::png: bRead = ReadPng(file, picture.img, metadata); break;
    case PictureFormat::tiff: bRead = ReadTiff(file, picture.img, metadata); break;
    default: bRead = ReadWebp(file, box, report, picture.img, metadata); break;
    }
    if (!bRead) {
        if (report.problem == ReadProblem::none)
            report.problem = report.kind.isEmpty() ? ReadProblem::damaged : ReadProblem::foreignKind;
        return;
    }
    report.kind.clear();
    if (!MakeUpright(picture.img, ExifOrientation(metadata))) {
        report.problem = ReadProblem::damaged;
        return;
    }
    AttachMetadata(picture.img, metadata);
}

void LimitQtImageAllocation()
{
    QImageReader::setAllocationLimit(kAllocationLimitMb);
}
