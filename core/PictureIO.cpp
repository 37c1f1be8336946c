// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureIO.h"

#include "core/ColourProfiles.h"
#include "core/JpegQuality.h"
#include "core/JpegReader.h"
#include "core/LosslessTurn.h"
#include "core/PictureMetadata.h"
#include "framework/FileReplace.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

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

// Gives the picture of JPEG depth sRGB colours, converted from the profile it carries, and the
// sRGB profile; one without a profile, or with one that cannot be used, is taken as sRGB
// already. A grey picture keeps its grey and its profile.
void MakeSrgb(fipImage& img)
{
    if (img.getBitsPerPixel() != 24)
        return;
    PictureMetadata metadata = MetadataOf(img);
    ConvertToSrgb(img, metadata.icc);
    metadata.icc = SrgbProfile();
    AttachMetadata(img, metadata);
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

bool WriteJpeg(fipImage& img, const QString& path, QString* pCause, const JpegOptions& options, JpegWritten* pWritten)
{
    if (!img.isValid())
        return false;
    QByteArray data;
    JpegWritten written;
    // A copy is made when the pixels change: to a depth JPEG stores, into sRGB, or sharper.
    const bool bChanges = options.bSrgb || options.sharpening != Sharpening::none;
    if (IsJpegDepth(img) && !bChanges) {
        if (!EncodeAsAsked(img, options, data, written))
            return false;
    } else {
        fipImage converted(img);
        if (!ConvertToJpegDepth(converted))
            return false;
        if (options.bSrgb)
            MakeSrgb(converted);
        SharpenForScreen(converted, options.sharpening);
        if (!EncodeAsAsked(converted, options, data, written))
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
    ReadReport report;
    if (OpenPictureFile(source, path) != ReadProblem::none)
        return false;
    const QByteArray turned = TurnJpegLosslessly(ReadBoundedJpeg(source, report), bLeft);
    return !turned.isEmpty() && ReplaceFile(path, turned, pCause);
}

bool JpegFileTurnsLosslessly(const QString& path, bool bLeft)
{
    // Enough for the frame header behind the metadata of any camera.
    constexpr qint64 kHeadBytes = 1 << 20;
    QFile file;
    return OpenPictureFile(file, path) == ReadProblem::none && TurnsLosslessly(file.read(kHeadBytes), bLeft);
}
