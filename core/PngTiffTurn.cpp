// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PngTiffTurn.h"

#include "core/PictureMetadata.h"
#include "core/StoredPictureReader.h"
#include "framework/FileReplace.h"
#include "framework/ShownName.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>
#include <QtEndian>
#include <QtMath>
#include <cmath>
#include <exiv2/exiv2.hpp>

namespace {

// image turned clockwise by a multiple of 90 degrees: an exact move of its pixels.
QImage Turned(const QImage& image, int nDegreesClockwise)
{
    return image.transformed(QTransform().rotate(nDegreesClockwise));
}

// The stored picture stood upright as Exif orientation 2 to 8 says, as the loader does.
QImage Upright(const QImage& image, int orientation)
{
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return image.mirrored(true, true);
    case 4: return image.mirrored(false, true);
    case 5: return Turned(image, -90).mirrored(false, true);
    case 6: return Turned(image, 90);
    case 7: return Turned(image, 90).mirrored(false, true);
    case 8: return Turned(image, -90);
    default: return image;
    }
}

// image levelled by nAngle degrees counter-clockwise, smoothly resampled onto a canvas of the
// size the image library gives the picture on the screen, with black corners as there. Grey
// and alpha stay, at 8 or 16 bits; a palette picture becomes full colour.
QImage Levelled(const QImage& image, int nAngle)
{
    const bool bDeep = image.depth() > 32 || image.format() == QImage::Format_Grayscale16;
    const bool bAlpha = image.hasAlphaChannel();
    const QImage::Format paintFormat = bAlpha ? (bDeep ? QImage::Format_RGBA64_Premultiplied : QImage::Format_ARGB32_Premultiplied)
                                              : (bDeep ? QImage::Format_RGBX64 : QImage::Format_RGB32);
    const double radians = qDegreesToRadians(double(nAngle));
    const double sine = std::abs(std::sin(radians));
    const double cosine = std::cos(radians);
    const int width = image.width();
    const int height = image.height();
    QImage canvas(int(height * sine + width * cosine + 0.5) + 1, int(width * sine + height * cosine + 0.5) + 1, paintFormat);
    if (canvas.isNull())
        return {};
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);  // transparent stays transparent
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(canvas.width() / 2.0, canvas.height() / 2.0);
        painter.rotate(-nAngle);
        painter.drawImage(QPointF(-width / 2.0, -height / 2.0), image);
    }
    canvas.setColorSpace(image.colorSpace());
    canvas.setDotsPerMeterX(image.dotsPerMeterX());
    canvas.setDotsPerMeterY(image.dotsPerMeterY());
    if (image.isGrayscale() && !bAlpha)
        return canvas.convertToFormat(bDeep ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
    return bAlpha ? canvas.convertToFormat(bDeep ? QImage::Format_RGBA64 : QImage::Format_ARGB32) : canvas;
}

// The picture as the screen shows it after the turn: upright, levelled, flipped, turned.
QImage Edited(const QImage& stored, int orientation, const PictureTurn& turn)
{
    QImage image = Upright(stored, orientation);
    if (turn.nAngle != 0)
        image = Levelled(image, turn.nAngle);
    if (turn.bMirrored || turn.bFlipped)
        image = image.mirrored(turn.bMirrored, turn.bFlipped);
    return Turned(image, turn.bLeft ? -90 : 90);
}

// image encoded by Qt's writer of format. A TIFF is compressed with LZW, which loses nothing.
QByteArray Encoded(const QImage& image, PictureFormat format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == PictureFormat::tiff ? "tiff" : "png");
    if (format == PictureFormat::tiff)
        writer.setCompression(1);
    return image.isNull() || !writer.write(image) ? QByteArray() : buffer.data();
}

// file with its Exif and XMP data replaced by metadata's, written by Exiv2, which also drops
// the stale copies of them that Qt's writer carried over as text; the colour profile Qt wrote
// stays. Exiv2 was set up by ReadStoredMetadata. Empty when Exiv2 cannot write them.
QByteArray WithExifAndXmp(const QByteArray& file, const PictureMetadata& metadata)
{
    const std::lock_guard lock(Exiv2Lock());
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(file.constData()), long(file.size()));
        image->readMetadata();
        Exiv2::ExifData exif;
        if (!metadata.exif.isEmpty())
            Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte*>(metadata.exif.constData()), uint32_t(metadata.exif.size()));
        image->setExifData(exif);
        image->setXmpPacket(metadata.xmp.toStdString());
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        if (io.open() != 0)
            return {};
        const Exiv2::DataBuf written = io.read(long(io.size()));
        io.close();
        return QByteArray(reinterpret_cast<const char*>(written.pData_), qsizetype(written.size_));
    } catch (const Exiv2::AnyError&) {
    } catch (const std::exception&) {
    }
    return {};
}

// Whether file reads back as exactly image: the same size, colour space and pixel values,
// whatever layout Qt's reader gives them.
bool ReadsBackAs(const QByteArray& file, PictureFormat format, const QImage& image)
{
    QImage back;
    if (!ReadStoredPicture(file, format, back) || back.hasAlphaChannel() != image.hasAlphaChannel())
        return false;
    const auto wide = [](const QImage& i) { return i.convertToFormat(i.hasAlphaChannel() ? QImage::Format_RGBA64 : QImage::Format_RGBX64); };
    return wide(back) == wide(image);
}

// TIFF colour storage that Qt's reader gives at its own values: white or black for zero,
// RGB, palette, and YCbCr (decoded to RGB as any viewer shows it). CMYK, Lab and the rest
// come as RGB, so a rewrite would change them.
bool KeepsColours(int photometric)
{
    return photometric == -1 || (photometric >= 0 && photometric <= 3) || photometric == 6;
}

// Whether a PNG file is animated: an animation control chunk comes before its picture data.
// Readers that know no animation show only the first picture.
bool IsAnimatedPng(const QByteArray& file)
{
    for (qsizetype at = 8; at + 8 <= file.size();) {
        const QByteArray type = file.mid(at + 4, 4);
        if (type == "acTL")
            return true;
        if (type == "IDAT")
            return false;
        at += 12 + qsizetype(qFromBigEndian<quint32>(file.constData() + at));
    }
    return false;
}

// Why a PNG's text keeps it from being written again, as a sentence: more of it, or more
// compressed, than the readers keep, so a turn would drop the rest; or, when Exiv2 could not
// write the metadata, metadata in the text chunks Qt's writer carried over that Exiv2 cannot
// make sense of. Empty when neither.
QString TextProblem(const QByteArray& file, const QImage& stored, bool bMetadataUnwritable)
{
    if (!PngTextWithinLimits(file))
        return QCoreApplication::translate("PngTiffTurn", "The file's text is more, or more compressed, than a turn keeps, so it "
                                                          "cannot be written again.");
    if (!bMetadataUnwritable)
        return {};
    QStringList keys = stored.textKeys();
    keys.removeIf([](const QString& key) { return !key.startsWith("Raw profile type") && key != "XML:com.adobe.xmp"; });
    //: %1 lists the names of the PNG text chunks.
    return keys.isEmpty() ? QString()
                          : QCoreApplication::translate("PngTiffTurn", "The file's text (%1) holds metadata that cannot be read, "
                                                                       "so it cannot be written again.")
                                .arg(keys.join(", "));
}

}  // namespace

QByteArray TurnPngOrTiff(const QByteArray& file, PictureFormat format, const PictureTurn& turn, QString* pProblem)
{
    const auto refuse = [pProblem](const QString& problem) {
        *pProblem = problem;
        return QByteArray();
    };
    QImage stored;
    int nPictures = 1;
    if ((format != PictureFormat::png && format != PictureFormat::tiff) || !ReadStoredPicture(file, format, stored, &nPictures))
        return refuse(QCoreApplication::translate("PngTiffTurn", "The file cannot be read as a picture of its kind."));
    if (nPictures > 1)
        return refuse(QCoreApplication::translate("PngTiffTurn", "The file holds %1 pictures; a turn would keep only the first.")
                          .arg(nPictures));
    int photometric = -1;
    PictureMetadata metadata = ReadStoredMetadata(file, &photometric);
    if (format == PictureFormat::tiff && !KeepsColours(photometric))
        return refuse(QCoreApplication::translate("PngTiffTurn", "The file stores its colours in a form (such as CMYK) that cannot be "
                                                                 "written again unchanged."));

    if (format == PictureFormat::png && IsAnimatedPng(file))
        return refuse(QCoreApplication::translate("PngTiffTurn", "The file is an animated PNG; a turn would keep only its first picture."));

    const QImage edited = Edited(stored, ExifOrientation(metadata), turn);
    DescribeUprightPicture(metadata, unsigned(edited.width()), unsigned(edited.height()));
    const QByteArray encoded = Encoded(edited, format);
    const QByteArray turned = encoded.isEmpty() ? QByteArray() : WithExifAndXmp(encoded, metadata);
    const bool bMetadataUnwritable = !encoded.isEmpty() && turned.isEmpty();
    const QString textProblem = TextProblem(file, stored, bMetadataUnwritable);
    if (!textProblem.isEmpty())
        return refuse(textProblem);
    if (bMetadataUnwritable)
        return refuse(QCoreApplication::translate("PngTiffTurn", "The file's Exif or XMP data cannot be read, so it cannot be written again."));
    if (turned.isEmpty() || !ReadsBackAs(turned, format, edited))
        return refuse(QCoreApplication::translate("PngTiffTurn", "The turned picture cannot be written in the file's format without loss."));
    return turned;
}

bool TurnPngOrTiffFile(const QString& path, PictureFormat format, const PictureTurn& turn, QString* pCause)
{
    QString problem;
    QFile source;
    ReadReport report;
    report.format = format;
    report.problem = OpenPictureFile(source, path);
    report.nFileSize = source.size();
    const QByteArray file = report.problem == ReadProblem::none ? ReadStoredFile(source, report) : QByteArray();
    const QByteArray turned = file.isEmpty() ? QByteArray() : TurnPngOrTiff(file, format, turn, &problem);
    if (turned.isEmpty()) {
        if (pCause) {
            //: %1 is why the file cannot be read.
            const QString why = file.isEmpty()
                ? QCoreApplication::translate("PngTiffTurn", "The file cannot be read. %1").arg(ReadProblemText(report)).trimmed()
                : problem;
            //: %1 is the picture's path, %2 why it cannot be turned.
            *pCause = QCoreApplication::translate("PngTiffTurn", "%1: %2").arg(ShownName(path), why);
        }
        return false;
    }
    return ReplaceFile(path, turned, pCause);
}
