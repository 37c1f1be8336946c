// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureFormats.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <algorithm>

namespace {

// The endings of picture files, in small letters, and the format each stands for.
constexpr struct {
    const char* ending;
    PictureFormat format;
} kEndings[] = {
    {"jpg", PictureFormat::jpeg},  {"jpeg", PictureFormat::jpeg}, {"heic", PictureFormat::heif},
    {"heif", PictureFormat::heif}, {"png", PictureFormat::png},   {"tif", PictureFormat::tiff},
    {"tiff", PictureFormat::tiff}, {"webp", PictureFormat::webp},
};

// Joined with '|', which CPictureList does not split at (it splits at ";" and " "), so the whole
// list stays one pattern and one search.
QString PicturePattern()
{
    QStringList wildcards;
    for (const auto& entry : kEndings)
        wildcards << QStringLiteral("*.") + QLatin1String(entry.ending);
    return wildcards.join('|');
}

}  // namespace

const QString kPictureFiles = PicturePattern();

PictureFormat FormatOfName(const QString& path)
{
    // Without a dot lastIndexOf gives -1, so the whole path is compared: a bare "png" counts as
    // PNG.
    const QString ending = path.mid(path.lastIndexOf('.') + 1).toLower();
    for (const auto& entry : kEndings) {
        if (ending == QLatin1String(entry.ending))
            return entry.format;
    }
    return PictureFormat::jpeg;
}

namespace {

// The length is checked first because sliced must stay within the view; a head too short for the
// magic is no match.
bool StartsWith(QByteArrayView head, qsizetype at, QByteArrayView magic)
{
    return head.size() >= at + magic.size() && head.sliced(at, magic.size()) == magic;
}

// The brands of an ISO base media file's first box (ftyp): its major brand, then the
// compatible ones. Empty when the file does not start with one.
QList<QByteArrayView> Brands(QByteArrayView head)
{
    // Bytes 0 to 3 hold the box size, 4 to 7 "ftyp", 8 to 11 the major brand and 12 to 15 its
    // version, which is skipped. The views returned point into head and live no longer than its
    // bytes.
    if (!StartsWith(head, 4, "ftyp") || head.size() < 16)
        return {};
    // Big-endian: 00 00 00 18 gives 24, so compatible brands stand at 16 and 20.
    const quint32 size = quint32(uchar(head[0])) << 24 | quint32(uchar(head[1])) << 16 | quint32(uchar(head[2])) << 8 | uchar(head[3]);
    QList<QByteArrayView> brands{head.sliced(8, 4)};
    // Bounded by the box and by the bytes at hand: a 64-byte head yields at most 12 compatible
    // brands, however large the box claims to be.
    for (qsizetype at = 16; at + 4 <= std::min<qsizetype>(size, head.size()); at += 4)
        brands.append(head.sliced(at, 4));
    return brands;
}

bool HasBrand(const QList<QByteArrayView>& brands, std::initializer_list<const char*> wanted)
{
    for (const QByteArrayView brand : brands)
        for (const char* name : wanted)
            if (brand == QByteArrayView(name))
                return true;
    return false;
}

// HEIF pictures coded in HEVC, which libheif reads; AV1-coded ones (AVIF) are a kind of their own.
bool IsHeic(const QList<QByteArrayView>& brands)
{
    // An AVIF major brand decides at once, even if a HEVC brand follows among the compatible ones.
    if (brands.isEmpty() || HasBrand({brands.first()}, {"avif", "avis"}))
        return false;
    // "mif1" and "msf1" name only the container, not the coding, so they count only when no AVIF
    // brand is listed.
    return HasBrand(brands, {"heic", "heix", "heim", "heis", "hevc", "hevx"})
        || (HasBrand(brands, {"mif1", "msf1"}) && !HasBrand(brands, {"avif", "avis"}));
}

}  // namespace

std::optional<PictureFormat> FormatOfContent(QByteArrayView head)
{
    if (StartsWith(head, 0, "\xFF\xD8\xFF"))
        return PictureFormat::jpeg;
    if (StartsWith(head, 0, "\x89PNG\r\n\x1A\n"))
        return PictureFormat::png;
    // The lengths are given because these magics contain a zero byte, at which a view made from a
    // plain literal would end.
    if (StartsWith(head, 0, QByteArrayView("II*\0", 4)) || StartsWith(head, 0, QByteArrayView("MM\0*", 4)))
        return PictureFormat::tiff;
    if (StartsWith(head, 0, "RIFF") && StartsWith(head, 8, "WEBP"))
        return PictureFormat::webp;
    if (IsHeic(Brands(head)))
        return PictureFormat::heif;
    return std::nullopt;
}

bool IsAnimatedWebp(QByteArrayView head)
{
    // Byte 20 is the first of the VP8X chunk's data, after the 12-byte RIFF header and the chunk's
    // 8-byte name and size; reading it needs at least 21 bytes.
    return head.size() > 20 && StartsWith(head, 0, "RIFF") && StartsWith(head, 8, "WEBPVP8X") && (uchar(head[20]) & 0x02);
}

QString ForeignPictureKind(QByteArrayView head)
{
    if (StartsWith(head, 0, "GIF87a") || StartsWith(head, 0, "GIF89a"))
        return QCoreApplication::translate("PictureKind", "a GIF picture");
    // Two letters alone would match many other files, so the reserved bytes 6 to 9 must be zero as
    // well.
    if (StartsWith(head, 0, "BM") && StartsWith(head, 6, QByteArrayView("\0\0\0\0", 4)))
        return QCoreApplication::translate("PictureKind", "a BMP picture");
    if (StartsWith(head, 0, QByteArrayView("II+\0", 4)) || StartsWith(head, 0, QByteArrayView("MM\0+", 4)))
        return QCoreApplication::translate("PictureKind", "a BigTIFF picture");
    if (StartsWith(head, 0, "\xFF\x0A") || StartsWith(head, 4, "JXL "))
        return QCoreApplication::translate("PictureKind", "a JPEG XL picture");
    if (StartsWith(head, 4, "jP  ") || StartsWith(head, 0, "\xFF\x4F\xFF\x51"))
        return QCoreApplication::translate("PictureKind", "a JPEG 2000 picture");
    if (StartsWith(head, 0, "8BPS"))
        return QCoreApplication::translate("PictureKind", "a Photoshop document");
    const QList<QByteArrayView> brands = Brands(head);
    if (HasBrand(brands, {"avif", "avis"}))
        return QCoreApplication::translate("PictureKind", "an AVIF picture");
    return {};
}

QString CopyName(const QString& name)
{
    // Names with an unlisted ending count as JPEG too and stay as they are: "a.gif" gives "a.gif".
    if (FormatOfName(name) == PictureFormat::jpeg)
        return name;
    return name.left(name.lastIndexOf('.')) + QStringLiteral(".jpg");
}
