// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureReader.h"

#include "core/HeifReader.h"
#include "core/JpegReader.h"
#include "core/PictureBudget.h"
#include "core/PictureSwap.h"
#include "core/StoredPictureReader.h"
#include "framework/RegularFile.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>

namespace {

// The reader for a file whose first bytes are of no format read here: it names the kind of
// picture it is when it knows it.
void RefuseForeign(QByteArrayView head, ReadReport& report)
{
    // An empty kind is the sign that the first bytes match no known sort of picture, so it alone
    // decides between the two problems; only foreignKind has a name for ReadProblemText to put in.
    report.kind = ForeignPictureKind(head);
    report.problem = report.kind.isEmpty() ? ReadProblem::notPicture : ReadProblem::foreignKind;
}

}  // namespace

QString ReadProblemText(const ReadReport& report)
{
    switch (report.problem) {
    case ReadProblem::none: return {};
    case ReadProblem::gone: return QCoreApplication::translate("PictureReader", "The file is gone.");
    case ReadProblem::noPermission: return QCoreApplication::translate("PictureReader", "There is no permission to read the file.");
    case ReadProblem::notFile: return QCoreApplication::translate("PictureReader", "It is not a regular file.");
    case ReadProblem::empty: return QCoreApplication::translate("PictureReader", "The file is empty.");
    case ReadProblem::notPicture: return QCoreApplication::translate("PictureReader", "The file is not a picture of any kind this program reads.");
    case ReadProblem::foreignKind:
        //: %1 is a kind of picture, such as "a GIF picture".
        return QCoreApplication::translate("PictureReader", "It is %1, a kind of picture this program does not read.").arg(report.kind);
    case ReadProblem::overPixelLimit:
        // The pixel limit is divided down to whole megapixels for the text, and %1 is filled
        // before %2.
        return QCoreApplication::translate("PictureReader", "The picture is larger than the limit of %1 megapixels or %2 pixels a side.")
            .arg(kMaxPicturePixels / 1'000'000)
            .arg(kMaxPictureSide);
    case ReadProblem::overBudget: return QCoreApplication::translate("PictureReader", "The file is far larger than the picture it declares can be.");
    case ReadProblem::damaged: return QCoreApplication::translate("PictureReader", "The picture in the file is damaged.");
    }
    return {};
}

const CFormatReader& ReaderOf(PictureFormat format)
{
    // Built on first use, which C++ makes safe between threads, then shared by every read: the
    // reads are const, and what a read finds goes into the caller's PictureRead.
    static const CJpegReader jpeg;
    static const CHeifReader heif;
    static const CStoredPictureReader stored;
    switch (format) {
    case PictureFormat::jpeg: return jpeg;
    case PictureFormat::heif: return heif;
    // Every format without a case of its own ends here, so a new PictureFormat needs a case unless
    // CStoredPictureReader decodes it.
    default: return stored;
    }
}

ReadProblem OpenPictureFile(QFile& file, const QString& path)
{
    switch (OpenRegularFileOrSayWhy(file, path)) {
    case OpenFailure::none: return ReadProblem::none;
    case OpenFailure::missing: return ReadProblem::gone;
    case OpenFailure::denied: return ReadProblem::noPermission;
    case OpenFailure::notRegular: return ReadProblem::notFile;
    // An open that failed for another reason has no problem of its own and is reported as damaged
    // below.
    case OpenFailure::other: break;
    }
    return ReadProblem::damaged;
}

QByteArray FileHead(const QString& path)
{
    QFile file;
    // The reason for a failed open is dropped: callers see the same empty array as for an empty
    // file.
    if (OpenPictureFile(file, path) != ReadProblem::none)
        return {};
    return file.peek(kFormatHeadBytes);
}

namespace {

std::atomic<int> g_nWindowThreadReads{0};

void CountRead()
{
    // Without an application object there is no window thread to compare with, and the read is not
    // counted.
    const QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp && QThread::currentThread() == pApp->thread())
        ++g_nWindowThreadReads;
}

}  // namespace

int PictureReadsOnWindowThread()
{
    return g_nWindowThreadReads;
}

PictureRead ReadPicture(const QString& path, QSize box, ReadDetail detail)
{
    // Counted before the file is opened, so a read that fails counts as well.
    CountRead();
    PictureRead picture;
    ReadReport& report = picture.report;
    QFile file;
    report.problem = OpenPictureFile(file, path);
    if (report.problem != ReadProblem::none)
        return picture;
    // Set before any later check can return, so that a refused file still reports its size.
    report.nFileSize = file.size();
    if (report.nFileSize == 0) {
        report.problem = ReadProblem::empty;
        return picture;
    }
    // Peeking leaves the position at the start, where the format's reader expects to find the
    // file.
    const QByteArray head = file.peek(kFormatHeadBytes);
    const std::optional<PictureFormat> format = FormatOfContent(head);
    if (!format) {
        RefuseForeign(head, report);
        return picture;
    }
    report.format = *format;
    if (detail == ReadDetail::firstLook)
        ReaderOf(*format).ReadFirstLook(file, box, picture);
    else
        ReaderOf(*format).Read(file, box, picture);
    // A reader may fail by naming a problem or just by leaving no valid picture. Either way the
    // caller gets an empty image and a problem: the reader's own when it gave one, else damaged. A
    // partly filled image is thus never handed on beside a problem.
    if (report.problem != ReadProblem::none || !picture.img.isValid()) {
        picture.img.clear();
        if (report.problem == ReadProblem::none)
            report.problem = ReadProblem::damaged;
    }
    return picture;
}

bool LoadPicture(fipImage& img, const QString& path)
{
    PictureRead picture = ReadPicture(path);
    // The picture img held before moves into the local and is freed on return. After a failed read
    // the local is empty, so img ends up empty too, not with its old picture.
    SwapPictures(img, picture.img);
    return img.isValid();
}

bool LoadPictureReduced(fipImage& img, const QString& path, int nMinWidth, int nMinHeight)
{
    PictureRead picture = ReadPicture(path, QSize(nMinWidth, nMinHeight));
    SwapPictures(img, picture.img);
    return img.isValid();
}

bool MakeUpright(fipImage& img, int orientation)
{
    // Positive angles turn counter-clockwise. Orientations 5 and 7 are mirrored as well as turned,
    // so they take two steps, and the order matters: for 5, the pixel at (x, y) goes to (y, width
    // - 1 - x) by the turn and to (y, x) by the flip.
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

// An opaque picture is copied straight from 24-bit rows (libheif's own buffer, for a HEIC) or
// 32-bit ones (Qt's PNG reader), with no copy between.
bool OnWhite(const QImage& source, fipImage& img)
{
    // Rows of 32-bit pixels are read as they are: a whole converted copy would cost more than the
    // picture made from it.
    const QImage::Format format = source.format();
    const bool bAsIs = format == QImage::Format_RGB888 || format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    // ARGB32 holds colours not multiplied by alpha, which the blend below relies on. A failed
    // conversion gives a null image, caught before any row is read.
    const QImage rows = bAsIs ? source : source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    const bool b24Bit = rows.format() == QImage::Format_RGB888;  // else 32-bit: RGB32 as opaque ARGB32
    const unsigned width = unsigned(rows.width());
    const unsigned height = unsigned(rows.height());
    if (rows.isNull() || !img.setSize(FIT_BITMAP, width, height, 24))
        return false;
    for (unsigned y = 0; y < height; ++y) {
        // The library stores the bottom row first, so source row 0 goes to the last scan line.
        BYTE* out = img.getScanLine(height - 1 - y);
        if (b24Bit) {
            const uchar* in = rows.constScanLine(int(y));
            for (unsigned x = 0; x < width; ++x, out += 3, in += 3) {
                // The source bytes are always red, green, blue; the library's order depends on the
                // platform, hence its index constants.
                out[FI_RGBA_RED] = in[0];
                out[FI_RGBA_GREEN] = in[1];
                out[FI_RGBA_BLUE] = in[2];
            }
            continue;
        }
        const QRgb* in = reinterpret_cast<const QRgb*>(rows.constScanLine(int(y)));
        for (unsigned x = 0; x < width; ++x, out += 3) {
            const int alpha = qAlpha(in[x]);
            // Weighs the colour against white, with 127 added to round to nearest. Black at alpha
            // 128 gives (0 + 255 * 127 + 127) / 255 = 127; alpha 255 keeps the value and alpha 0
            // gives 255.
            const auto blend = [alpha](int value) { return BYTE((value * alpha + 255 * (255 - alpha) + 127) / 255); };
            out[FI_RGBA_RED] = blend(qRed(in[x]));
            out[FI_RGBA_GREEN] = blend(qGreen(in[x]));
            out[FI_RGBA_BLUE] = blend(qBlue(in[x]));
        }
    }
    return true;
}
