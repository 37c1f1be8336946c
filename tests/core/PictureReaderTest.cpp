// SPDX-License-Identifier: GPL-3.0-or-later
// The one way into a picture file: the format is found from the file's first bytes, every
// format's reader refuses a file far larger than its declared picture before reading it whole,
// and a file that cannot be read says why, with its real size.
#include "support/FileContents.h"
#include "support/PngChunks.h"
#include "support/SpecialFiles.h"
#include "support/TestData.h"
#include "support/PictureCompare.h"
#include "core/FittedPicture.h"
#include "core/PictureDamage.h"
#include "core/PictureReader.h"
#include "core/StoredPictureReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString Fixture(const char* name)
{
    return QStringLiteral(VELLUMO_FIXTURES "/formats/") + name;
}

// A camera JPEG of 1800 x 1200.
QString Jpeg()
{
    return testdata::photo("orientation/Landscape_0.jpg");
}

// The PNG fixture with its header claiming width by height pixels (its checksum left stale:
// the claim must be refused before any reader checks it).
QByteArray PngClaiming(quint32 width, quint32 height)
{
    QByteArray png = Contents(Fixture("alpha.png"));
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    return png;
}

// A TIFF of floating-point samples, as scanners and HDR tools write them.
QByteArray FloatTiff()
{
    QByteArray tiff = Contents(Fixture("rgb.tif"));
    // 32 bits in each of its three samples, and SampleFormat 3 (floating point) in place of the
    // directory's last entry, the chromaticities, which sorts before it.
    const qsizetype bits = tiff.indexOf(QByteArray("\x02\x01\x03\x00\x03\x00\x00\x00", 8));  // 258, SHORT, 3 values at:
    const qsizetype values = uchar(tiff[bits + 8]) | uchar(tiff[bits + 9]) << 8;
    for (int i = 0; i < 3; ++i)
        tiff[values + 2 * i] = 32;
    const qsizetype ifd = uchar(tiff[4]) | uchar(tiff[5]) << 8 | uchar(tiff[6]) << 16;
    const int entries = uchar(tiff[ifd]) | uchar(tiff[ifd + 1]) << 8;
    const qsizetype last = ifd + 2 + 12 * (entries - 1);
    const QByteArray sampleFormat("\x53\x01\x03\x00\x01\x00\x00\x00\x03\x00\x00\x00", 12);  // 339, SHORT, 1, 3
    tiff.replace(last, 12, sampleFormat);
    return tiff;
}

// A file of size bytes that starts with head and holds nothing more: a hole the file system
// does not store, as a copy cut short or a damaged card leaves.
bool WriteSparse(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head) == head.size() && file.resize(size);
}

}  // namespace

TEST(PictureReader, APictureIsReadByWhatItHoldsWhateverItsNameSays)
{
    QTemporaryDir dir;
    struct Case {
        QString source;
        const char* name;
        PictureFormat format;
        unsigned width, height;
    } const cases[] = {
        {Fixture("alpha.png"), "transfer.jpg", PictureFormat::png, 64, 48},
        {Jpeg(), "IMG_0001.heic", PictureFormat::jpeg, 1800, 1200},
        {Jpeg(), "photo.png", PictureFormat::jpeg, 1800, 1200},
        {Fixture("plain.heic"), "IMG_0002.jpg", PictureFormat::heif, 1280, 960},
        {Fixture("rgb.tif"), "scan.webp", PictureFormat::tiff, 64, 48},
        {Fixture("lossless.webp"), "drawn.tif", PictureFormat::webp, 64, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(QFile::copy(c.source, path));
        for (const QSize box : {QSize(), QSize(4000, 4000)}) {
            const PictureRead read = ReadPicture(path, box);
            EXPECT_EQ(read.report.problem, ReadProblem::none);
            EXPECT_EQ(read.report.format, c.format);
            EXPECT_EQ(read.report.nFileSize, QFileInfo(path).size());
            EXPECT_EQ(read.img.getWidth(), c.width);
            EXPECT_EQ(read.img.getHeight(), c.height);
        }
    }
}

TEST(PictureReader, AJpegsFirstLookIsItsReducedReadPixelForPixel)
{
    // The first look is decoded another way, for speed; it must show what the reduced read
    // shows: upright, in the same colours and size, knowing the full size, marked when damaged.
    QTemporaryDir dir;
    const QString cut = dir.filePath("cut.jpg");
    const QByteArray whole = Contents(Jpeg());
    ASSERT_TRUE(WriteContents(cut, whole.left(whole.size() / 2)));
    const QString paths[] = {Jpeg(), testdata::photo("orientation/Landscape_6.jpg"), testdata::photo("orientation/Portrait_1.jpg"),
                             testdata::photo("orientation/Landscape_5.jpg"), testdata::photo("codec/testorig.jpg"), cut};
    for (const QString& path : paths) {
        for (const QSize box : {QSize(400, 300), QSize(1000, 700)}) {
            SCOPED_TRACE(path.toStdString() + " in " + std::to_string(box.width()));
            const PictureRead look = ReadPicture(path, box, ReadDetail::firstLook);
            const PictureRead read = ReadPicture(path, box);
            EXPECT_TRUE(picturecompare::SamePixels(look.img, read.img));
            EXPECT_EQ(FullPictureSize(look.img), FullPictureSize(read.img));
            EXPECT_EQ(DamageOf(look.img), DamageOf(read.img));
        }
    }
    EXPECT_FALSE(DamageOf(ReadPicture(cut, QSize(400, 300), ReadDetail::firstLook).img).isEmpty());
}

TEST(PictureReader, AFileThatCannotBeReadSaysWhyAndKeepsItsRealSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(specialfiles::MakeFifo(dir.filePath("pipe.jpg")));
    struct Case {
        const char* name;
        std::optional<QByteArray> contents;  // none: no file at all
        ReadProblem problem;
        const char* reason;
    } const cases[] = {
        {"gone.jpg", std::nullopt, ReadProblem::gone, "The file is gone."},
        {"no folder/a.jpg", std::nullopt, ReadProblem::gone, "The file is gone."},
        {"empty.jpg", QByteArray(), ReadProblem::empty, "The file is empty."},
        {"notes.jpg", QByteArray("shopping list: bread, milk\n"), ReadProblem::notPicture, "not a picture of any kind"},
        {"anim.jpg", QByteArray("GIF89a\x40\x00\x30\x00", 10), ReadProblem::foreignKind, "It is a GIF picture, a kind of picture"},
        {"deep.jpg", Contents(testdata::photo("codec/monkey12.jpg")), ReadProblem::foreignKind, "It is a 12-bit JPEG, a kind"},
        {"old.jpg", QByteArray("BM\x3A\0\0\0\0\0\0\0", 10), ReadProblem::foreignKind, "It is a BMP picture"},
        {"hdr.tif", FloatTiff(), ReadProblem::foreignKind, "It is a floating-point TIFF, a kind"},
        {"huge.png", PngClaiming(65535, 65535), ReadProblem::overPixelLimit, "larger than the limit of 250 megapixels"},
        {"cut.jpg", Contents(Jpeg()).left(300), ReadProblem::damaged, "damaged"},
        {"pipe.jpg", std::nullopt, ReadProblem::notFile, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        if (c.contents) {
            ASSERT_TRUE(WriteContents(path, *c.contents));
        }
        const PictureRead read = ReadPicture(path, QSize(600, 400));
        EXPECT_FALSE(read.img.isValid());
        EXPECT_EQ(read.report.problem, c.problem);
        EXPECT_TRUE(ReadProblemText(read.report).contains(c.reason)) << ReadProblemText(read.report).toStdString();
        EXPECT_EQ(read.report.nFileSize, c.contents ? c.contents->size() : 0);
    }
}

TEST(PictureReader, AFileThatMayNotBeReadSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QString path = dir.filePath("private.jpg");
    ASSERT_TRUE(QFile::copy(Jpeg(), path));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    QFile file;
    if (geteuid() != 0) {
        EXPECT_EQ(OpenPictureFile(file, path), ReadProblem::noPermission);
        return;
    }
    // Root reads every file: the read runs as nobody, in a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(100);
        _exit(int(OpenPictureFile(file, path)));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), int(ReadProblem::noPermission));
}

TEST(PictureReader, AFileFarLargerThanItsDeclaredPictureIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    constexpr qint64 kSparseSize = 1970LL << 20;
    for (const auto& [source, name] : {std::pair{Fixture("alpha.png"), "a.png"}, {Fixture("rgb.tif"), "a.tif"},
                                       {Fixture("lossless.webp"), "a.webp"}, {Fixture("exif6.webp"), "b.webp"},
                                       {Fixture("plain.heic"), "a.heic"}, {Jpeg(), "a.jpg"}}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        const QByteArray picture = Contents(source);
        ASSERT_TRUE(WriteContents(path, picture));
        EXPECT_EQ(ReadPicture(path).report.problem, ReadProblem::none);  // the picture alone is read
        ASSERT_TRUE(WriteSparse(path, picture, kSparseSize));
        const PictureRead read = ReadPicture(path);
        EXPECT_FALSE(read.img.isValid());
        EXPECT_EQ(read.report.problem, ReadProblem::overBudget);
        EXPECT_EQ(read.report.nFileSize, kSparseSize);
        QFile::remove(path);
    }
}

TEST(PictureReader, APngsCompressedTextIsLeftOutWhileItsPictureAndMetadataAreRead)
{
    // Two hundred comments of a megabyte each, a kilobyte each compressed: unpacked and kept
    // by Qt's reader, they took gigabytes.
    QByteArray comments;
    const QByteArray comment = pngchunks::CompressedText("Comment", QByteArray(1 << 20, 'a'));
    for (int i = 0; i < 200; ++i)
        comments += comment;
    const QByteArray plain = pngchunks::Chunk("tEXt", QByteArray("Author\0Ann", 10));
    const QByteArray png = pngchunks::WithChunks(Contents(Fixture("exif6.png")), plain + comments);

    QTemporaryDir dir;
    const QString path = dir.filePath("notes.png");
    ASSERT_TRUE(WriteContents(path, png));
    const PictureRead read = ReadPicture(path);
    EXPECT_EQ(read.report.problem, ReadProblem::none);
    EXPECT_EQ(read.img.getWidth(), 48u);  // stood upright by its Exif orientation
    QImage stored;
    ASSERT_TRUE(ReadStoredPicture(png, PictureFormat::png, stored));
    EXPECT_EQ(stored.text("Comment"), "");
    EXPECT_EQ(stored.text("Author"), "Ann");  // plain text is kept
    EXPECT_TRUE(ReadStoredMetadata(png).xmp.contains("Beach"));
    EXPECT_FALSE(PngTextWithinLimits(png));
    EXPECT_TRUE(PngTextWithinLimits(pngchunks::WithChunks(Contents(Fixture("exif6.png")), plain)));
}
