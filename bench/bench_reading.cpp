// SPDX-License-Identifier: GPL-3.0-or-later
// What reading costs when the file is not what it claims: a PNG of 64 x 48 pixels with a
// thousand compressed comments, and sparse files of 1970 MB holding a small picture of each
// format, each read by the picture reader, against 50 ms and 20 MB; and the memory a
// 240-megapixel picture's read (108 megapixels for WebP), and its quarter turn, take above
// the idle program, against its 24-bit size. The files are made at start; no reference tool takes part.
#include "ProcessMemory.h"
#include "core/LibrarySetup.h"
#include "ThrowAwayHome.h"
#include "core/PictureIO.h"
#include "core/TrimletDoc.h"
#include "support/FakeHost.h"
#include "support/FileContents.h"
#include "support/MadePictures.h"
#include "support/PngChunks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <webp/encode.h>

namespace {

// The peak memory of what runs, in MB above the memory in use before it, and its time in ms.
struct Cost {
    double ms = 0;
    double mb = 0;
};

template <typename Run>
Cost Measure(Run run)
{
    ResetPeak();
    const long before = StatusKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    run();
    const double ms = timer.nsecsElapsed() / 1e6;
    return {ms, (StatusKb("VmHWM") - before) / 1024.0};
}

QString Fixture(const char* name)
{
    return QStringLiteral(VELLUMO_FIXTURES "/formats/") + name;
}

void PrintRefusals(const QTemporaryDir& dir)
{
    QByteArray comments;
    const QByteArray comment = pngchunks::CompressedText("Comment", QByteArray(4 << 20, 'a'));
    for (int i = 0; i < 1000; ++i)
        comments += comment;
    const QString textPng = dir.filePath("comments.png");
    WriteContents(textPng, pngchunks::WithChunks(Contents(Fixture("alpha.png")), comments));
    Cost text;
    for (int i = 0; i < 3; ++i) {
        const Cost cost = Measure([&] { ReadPicture(textPng); });
        text = {i == 0 ? cost.ms : std::min(text.ms, cost.ms), std::max(text.mb, cost.mb)};
    }
    Cost sparse;
    for (const char* name : {"alpha.png", "rgb.tif", "lossless.webp", "plain.heic"}) {
        const QString path = dir.filePath(QStringLiteral("sparse-") + name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Contents(Fixture(name))) < 0 || !file.resize(1970LL << 20))
            std::fprintf(stderr, "cannot make the sparse file %s\n", name);
        file.close();
        const Cost cost = Measure([&] { ReadPicture(path); });
        sparse = {std::max(sparse.ms, cost.ms), std::max(sparse.mb, cost.mb)};
        QFile::remove(path);
    }
    std::printf("PNG of 64 x 48 with 1000 compressed comments of 4 MB read in %.1f ms and %.1f MB; sparse files of "
                "1970 MB refused in at most %.1f ms and %.1f MB: ratio %.3f of 50 ms and 20 MB (target at most 1)\n",
                text.ms, text.mb, sparse.ms, sparse.mb,
                std::max({text.ms / 50, text.mb / 20, sparse.ms / 50, sparse.mb / 20}));
}

// Loads the picture at path as the program does and prints the memory that took against its
// 24-bit size.
void PrintLoadMemory(const QString& path, const char* format, unsigned width, unsigned height)
{
    const double picture = double(width) * height * 3 / (1 << 20);
    fipImage img;
    const Cost cost = Measure([&] { LoadPicture(img, path); });
    if (img.getWidth() * img.getHeight() != width * height)
        std::fprintf(stderr, "the %s did not load\n", format);
    std::printf("memory while reading a %.0f MP %s %.0f MB above the idle program in %.1f s, 24-bit picture "
                "%.0f MB: ratio %.2f (target at most 2)\n", width * double(height) / 1e6, format, cost.mb, cost.ms / 1000,
                picture, cost.mb / picture);
}

// Writes picture as a lossy WebP at path, with libwebp's fastest method: the slower ones take
// minutes on a picture this large.
bool WriteFastWebp(fipImage& picture, const QString& path)
{
    WebPConfig config;
    WebPPicture webp;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&webp))
        return false;
    config.method = 0;
    config.segments = 1;  // so that the modes of a picture this large fit the first partition
    config.partition_limit = 100;
    webp.width = int(picture.getWidth());
    webp.height = int(picture.getHeight());
    picture.flipVertical();
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    webp.writer = WebPMemoryWrite;
    webp.custom_ptr = &writer;
    const bool bEncoded = WebPPictureImportBGR(&webp, picture.accessPixels(), int(picture.getScanWidth())) &&
                          WebPEncode(&config, &webp);
    WebPPictureFree(&webp);
    QFile file(path);
    const bool bWritten = bEncoded && file.open(QIODevice::WriteOnly) &&
                          file.write(reinterpret_cast<const char*>(writer.mem), qint64(writer.size)) == qint64(writer.size);
    WebPMemoryWriterClear(&writer);
    return bWritten;
}

void PrintLargePicture(const QTemporaryDir& dir)
{
    constexpr unsigned kWidth = 20000;
    constexpr unsigned kHeight = 12000;
    const QString jpeg = dir.filePath("large.jpg");
    const QString png = dir.filePath("large.png");
    const QString tiff = dir.filePath("large.tif");
    {
        fipImage mosaic = madepictures::PhotoMosaic(kWidth, kHeight);
        if (!WriteJpeg(mosaic, jpeg, nullptr, {90}))
            std::fprintf(stderr, "cannot make the 240 MP JPEG\n");
    }
    {
        fipImage mosaic;
        LoadPicture(mosaic, jpeg);
        QImage image(mosaic.accessPixels(), int(kWidth), int(kHeight), int(mosaic.getScanWidth()), QImage::Format_BGR888);
        QImageWriter writer(png, "png");
        writer.setCompression(1);
        QImageWriter tiffWriter(tiff, "tiff");
        tiffWriter.setCompression(1);  // LZW
        const QImage upright = image.mirrored();
        if (!writer.write(upright) || !tiffWriter.write(upright))
            std::fprintf(stderr, "cannot make the 240 MP PNG and TIFF\n");
    }
    for (const auto& [path, format] : {std::pair{jpeg, "JPEG"}, {png, "PNG"}, {tiff, "TIFF (LZW)"}})
        PrintLoadMemory(path, format, kWidth, kHeight);
    {
        // A lossy WebP holds the modes of all its blocks in a first part of at most 512 KB,
        // which a photo of 240 MP overflows: the largest that fits is measured.
        constexpr unsigned kWebpWidth = 12000;
        constexpr unsigned kWebpHeight = 9000;
        const QString webp = dir.filePath("large.webp");
        fipImage mosaic = madepictures::PhotoMosaic(kWebpWidth, kWebpHeight);
        if (!WriteFastWebp(mosaic, webp))
            std::fprintf(stderr, "cannot make the 108 MP WebP\n");
        mosaic.clear();
        PrintLoadMemory(webp, "WebP", kWebpWidth, kWebpHeight);
    }
    // A quarter turn as the user makes it, the picture selected and loaded first, its file
    // written turned.
    FakeHost host;
    CTrimletDoc doc(host);
    doc.m_strOriginals = dir.path();
    doc.m_rcView = CRect(0, 0, 1200, 800);
    const Cost turn = Measure([&] {
        doc.SelectPicture(kindOriginal, "large.jpg");
        doc.WaitForFullPicture();
        doc.OnRotateRight();
        doc.WaitForFullPicture();  // a picture this large is read again from its turned file
    });
    if (!host.boxes.empty() || doc.GetPictureSize(true) != QSize(int(kHeight), int(kWidth)))
        std::fprintf(stderr, "the 240 MP JPEG did not turn\n");
    const double picture = double(kWidth) * kHeight * 3 / (1 << 20);
    std::printf("memory while loading and turning a 240 MP JPEG %.0f MB above the idle program in %.1f s, 24-bit picture "
                "%.0f MB: ratio %.2f (target at most 3)\n", turn.mb, turn.ms / 1000, picture, turn.mb / picture);
}

}  // namespace

int main(int argc, char** argv)
{
    const ThrowAwayHome home;
    QCoreApplication app(argc, argv);  // the load jobs report through its event loop
    SetUpPictureLibraries();
    QTemporaryDir dir;
    PrintRefusals(dir);
    PrintLargePicture(dir);
    return 0;
}
