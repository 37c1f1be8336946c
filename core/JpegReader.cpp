// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/JpegReader.h"

#include "core/CmykColours.h"
#include "core/ColourProfiles.h"
#include "core/DecodeBudget.h"
#include "core/FittedPicture.h"
#include "core/FitGeometry.h"
#include "core/JpegBounds.h"
#include "core/JpegQuality.h"
#include "core/JpegSegments.h"
#include "core/PictureBudget.h"
#include "core/PictureDamage.h"
#include "core/PictureMetadata.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <turbojpeg.h>

namespace {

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

// Why the decoder would not read a picture of frame: a kind it does not read, or the pixel
// limit. none when it would.
ReadProblem FrameProblem(const JpegFrame& frame, QString& kind)
{
    if (frame.bLossless)
        kind = QCoreApplication::translate("PictureKind", "a lossless JPEG");
    else if (frame.precision != 8)
        //: %1 is the bits of each colour sample.
        kind = QCoreApplication::translate("PictureKind", "a %1-bit JPEG").arg(frame.precision);
    if (!kind.isEmpty())
        return ReadProblem::foreignKind;
    return WithinPixelLimit(frame.width, frame.height) ? ReadProblem::none : ReadProblem::overPixelLimit;
}

// The denominator of the reduced decode that still gives a longer side of nSide or more.
int ReductionOf(QSize size, int nSide)
{
    const int nLonger = std::max(size.width(), size.height());
    for (const int nDenominator : {8, 4, 2}) {
        if (nSide > 0 && nLonger >= nSide * nDenominator)
            return nDenominator;
    }
    return 1;
}

// Decodes the colour JPEG in bytes, of size, reduced to the least of a half, a quarter or an
// eighth that still covers box, as 24-bit rows straight into img. False, with img empty, for
// one that needs no reduction, one of other colours (CMYK, YCCK and grey ones the image
// library reads its own way), and one the decoder warns about or fails on.
bool DecodeReduced(const QByteArray& bytes, QSize size, QSize box, fipImage& img)
{
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto length = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    const int nDenominator = ReductionOf(size, ReducedSide(unsigned(size.width()), unsigned(size.height()), box));
    if (!decoder || nDenominator == 1 ||
        tjDecompressHeader3(decoder.get(), data, length, &width, &height, &subsampling, &colourspace) != 0 ||
        (colourspace != TJCS_YCbCr && colourspace != TJCS_RGB))
        return false;
    const tjscalingfactor factor{1, nDenominator};
    width = TJSCALED(width, factor);
    height = TJSCALED(height, factor);
    const bool bDecoded = img.setSize(FIT_BITMAP, unsigned(width), unsigned(height), 24) &&
                          tjDecompress2(decoder.get(), data, length, img.accessPixels(), width, int(img.getScanWidth()),
                                        height, TJPF_BGR, TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING) == 0;
    if (!bDecoded)
        img.clear();
    return bDecoded;
}

}  // namespace

QByteArray ReadBoundedJpeg(QFile& source, ReadReport& report, JpegFrame* pFrame)
{
    const qint64 size = source.size();
    QByteArray bytes;
    JpegFrame frame;
    for (qint64 headSize = 64 * 1024;; headSize *= 2) {
        bytes += source.read(std::min(size, headSize) - bytes.size());
        const FrameSearch search = ReadJpegFrame(bytes, frame);
        if (search == FrameSearch::found)
            break;
        if (search == FrameSearch::invalid || bytes.size() >= std::min(size, kMaxJpegMetadataBytes)) {
            report.problem = ReadProblem::damaged;
            return {};
        }
    }
    report.problem = FrameProblem(frame, report.kind);
    if (report.problem == ReadProblem::none && size > MaxJpegFileSize(frame))
        report.problem = ReadProblem::overBudget;
    if (report.problem == ReadProblem::none && size < MinJpegFileSize(frame))
        report.problem = ReadProblem::damaged;
    if (report.problem != ReadProblem::none)
        return {};
    bytes += source.read(size - bytes.size());
    if (bytes.size() != size || CountJpegScans(bytes) > kMaxJpegScans) {
        report.problem = ReadProblem::damaged;
        return {};
    }
    if (pFrame)
        *pFrame = frame;
    return bytes;
}

void CJpegReader::Read(QFile& file, QSize box, PictureRead& picture) const
{
    ReadReport& report = picture.report;
    // The library decodes the file without its metadata (its parsers of Exif and IPTC data
    // have flaws); the metadata module reads that instead. The file's own bytes go before the
    // decode, so that only one copy of them is held beside the picture.
    QByteArray decodable;
    PictureMetadata metadata;
    JpegEncoding encoding;
    JpegFrame frame;
    {
        const QByteArray bytes = ReadBoundedJpeg(file, report, &frame);
        if (bytes.isEmpty() || !DecodableJpeg(bytes, decodable)) {
            if (report.problem == ReadProblem::none)
                report.problem = ReadProblem::damaged;
            return;
        }
        metadata = ReadJpegMetadata(bytes);
        encoding = ReadJpegEncoding(bytes);
    }
    // A CMYK or YCCK picture is read as CMYK, 4 bytes a pixel, and converted into sRGB through
    // its profile; when no profile converts it, the library's own formula makes it RGB, and the
    // profile, of no use to RGB pixels, is dropped.
    const bool bFourColours = frame.components == 4;
    const bool bCmyk = bFourColours && CanConvertCmyk(metadata.icc);
    fipImage& img = picture.img;
    const CDecodeAllowance allowance(quint64(frame.width) * frame.height, bCmyk ? 4 : 3);
    const CDecodeWarnings warnings;
    img = DecodeJpeg(decodable, (ReducedSide(frame.width, frame.height, box) << 16) | (bCmyk ? JPEG_CMYK : 0));
    decodable = QByteArray();  // not held through a turn upright, which copies the picture
    const bool bRgb = !bCmyk || ConvertCmykToSrgb(img, metadata.icc);
    if (!img.isValid() || !bRgb || !MakeUpright(img, ExifOrientation(metadata))) {
        img.clear();
        report.problem = ReadProblem::damaged;
        return;
    }
    if (bFourColours)
        metadata.icc = bCmyk ? SrgbProfile() : QByteArray();
    AttachMetadata(img, metadata);
    AttachEncoding(img, encoding);
    MarkDamaged(img, warnings.Damage());
}

void CJpegReader::ReadFirstLook(QFile& file, QSize box, PictureRead& picture) const
{
    ReadReport& report = picture.report;
    JpegFrame frame;
    const QByteArray bytes = ReadBoundedJpeg(file, report, &frame);
    if (bytes.isEmpty()) {
        if (report.problem == ReadProblem::none)
            report.problem = ReadProblem::damaged;
        return;
    }
    const PictureMetadata metadata = ReadJpegMetadata(bytes);
    const QSize size(int(frame.width), int(frame.height));
    fipImage& img = picture.img;
    bool bDecoded = false;
    {
        // Given back before a read as Read does, which takes its own share.
        const CDecodeAllowance allowance(quint64(frame.width) * frame.height);
        bDecoded = DecodeReduced(bytes, size, box, img) && MakeUpright(img, ExifOrientation(metadata));
    }
    if (!bDecoded) {
        img.clear();
        if (file.seek(0))
            Read(file, box, picture);
        return;
    }
    AttachMetadata(img, metadata);
    MarkFullSize(img, size);
}
