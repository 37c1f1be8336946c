// SPDX-License-Identifier: GPL-3.0-or-later
// Broken and hostile files in the running program: every file of the test photos and files
// damaged further either show or give the card for an unreadable picture while the tree steps
// through them, and Resize All copies only the readable ones and changes no other file.
#include "EndToEndFixture.h"
#include "core/PictureDamage.h"
#include "support/MadePictures.h"
#include "support/SpecialFiles.h"
#include "view/Placard.h"

#include <QSet>
#include <algorithm>

namespace {

// Photos cut short at every tenth of their length.
const QStringList kPhotosToCut = {
    "codec/testorig.jpg",
    "camera-samples/Canon_40D.jpg",
    "camera-samples/gps/DSCN0010.jpg",
    "camera-samples/hdr/canon_hdr_NO.jpg",  // Exif orientation 6
    "orientation/Landscape_6.jpg",
};

class BrokenInputTest : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        QDir().mkpath(Originals());
    }

    // Every file under the test photos, in one folder, named after its path there.
    void CopyEveryTestPhoto()
    {
        const QDir photos(testdata::photo(""));
        for (const QString& path : testdata::allPhotos())
            testdata::copyPhoto(photos.relativeFilePath(path), Originals(), photos.relativeFilePath(path).replace('/', '_'));
    }
    // Photos cut at every tenth of their length, an empty file, a text file and a small JPEG
    // that claims 60000 x 60000 pixels.
    void MakeDamagedFiles()
    {
        for (const QString& relative : kPhotosToCut) {
            QFile source(testdata::photo(relative));
            ASSERT_TRUE(source.open(QIODevice::ReadOnly));
            const QByteArray bytes = source.readAll();
            for (int tenth = 1; tenth <= 9; ++tenth)
                Write(QStringLiteral("cut%1_%2").arg(tenth).arg(QFileInfo(relative).fileName()),
                      bytes.left(bytes.size() * tenth / 10));
        }
        Write("empty.jpg", {});
        Write("text.jpg", "This is a note, not a picture.\n");
        ASSERT_TRUE(madepictures::WriteJpegClaiming(Originals() + "/huge.jpg", 60000, 60000));
    }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(Originals() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The pictures the tree lists, in its order.
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < Tree()->FolderItem()->childCount(); ++i)
            names << Tree()->FolderItem()->child(i)->text(0);
        return names;
    }
    // The files of the Originals folder the program counts as pictures.
    QSet<QString> JpgFiles() const
    {
        QSet<QString> names;
        for (const QString& name : FilesIn(Originals()))
            if (name.endsWith(".jpg", Qt::CaseInsensitive) || name.endsWith(".jpeg", Qt::CaseInsensitive))
                names << name;
        return names;
    }

    // Steps with F4 from the first picture to the last. Each either shows, exactly when the
    // loader reads it, or shows the card for an unreadable picture filling the view.
    void StepThroughEveryPicture()
    {
        const QStringList listed = Listed();
        ASSERT_EQ(QSet<QString>(listed.begin(), listed.end()), JpgFiles());
        int nShown = 0;
        for (qsizetype i = 0; i < listed.size(); ++i) {
            if (i > 0)
                Press(Qt::Key_F4);
            const QString& name = listed[i];
            SCOPED_TRACE(name.toStdString());
            ASSERT_EQ(SelectedName(), name);
            fipImage img;
            const bool bReadable = LoadPicture(img, Originals() + '/' + name);
            EXPECT_EQ(Doc().GetState(), bReadable ? stateOriginal : stateInvalid);
            const QLabel* pDamagePane = Frame()->findChild<QLabel*>("PaneDamage");
            if (bReadable) {
                ++nShown;
                EXPECT_EQ(Doc().GetPictureSize(true), QSize(int(img.getWidth()), int(img.getHeight())));
                // A cut file says so in the status bar.
                EXPECT_EQ(pDamagePane->text(), DamageOf(img));
                EXPECT_EQ(pDamagePane->isVisibleTo(Frame()), !DamageOf(img).isEmpty());
                continue;
            }
            EXPECT_FALSE(pDamagePane->isVisibleTo(Frame()));
            const QImage shown = View()->viewport()->grab().toImage();
            EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), PlacardBackground(stateInvalid).rgb());
            EXPECT_FALSE(Frame()->CommandAction(ID_FILE_CROP_SAVE)->isEnabled());
        }
        Press(Qt::Key_F4);  // past the last: stays
        EXPECT_EQ(SelectedName(), listed.last());
        EXPECT_GT(nShown, 0);
        EXPECT_LT(nShown, listed.size());
    }

    // Resize All over the folder: a copy of each file the loader reads, at the fitted size, the
    // others named in the summary, and the originals as they were.
    void ResizeAllCopiesOnlyReadablePictures()
    {
        const auto before = HashFiles(Originals());
        const QStringList listed = Listed();
        QStringList refused;
        QStringList copied;
        QStringList damaged;
        for (const QString& name : listed) {
            fipImage img;
            (LoadPicture(img, Originals() + '/' + name) ? copied : refused) << name;
            if (!DamageOf(img).isEmpty())
                damaged << name;
        }

        ScriptedMessageBoxes boxes;
        AnswerNextDialog();
        Press(Qt::Key_F8, Qt::ShiftModifier);

        ASSERT_EQ(boxes.m_texts.size(), 1);
        // A count and the first twenty names it counts.
        const auto counted = [](const QString& caption, const QStringList& names) {
            QStringList lines{QStringLiteral("%1: %2").arg(caption).arg(names.size())};
            for (const QString& name : names.mid(0, 20))
                lines << "    " + name;
            if (names.size() > 20)
                lines << QStringLiteral("    and %1 more").arg(names.size() - 20);
            return lines;
        };
        QStringList expected{"Resize All is done.", "", QStringLiteral("Copies written: %1").arg(copied.size())};
        if (!damaged.isEmpty())
            expected << counted("Of these, copied though damaged", damaged);
        expected << "Skipped: 0" << counted("Could not be read", refused);
        EXPECT_EQ(boxes.m_texts[0].split('\n'), expected);
        copied.sort();
        EXPECT_EQ(FilesIn(Processed()), copied);
        for (const QString& name : copied)
            EXPECT_EQ(StoredSize(Processed() + '/' + name), FittedInto(UprightSize(Originals() + '/' + name), QSize(600, 400)))
                << name.toStdString();
        EXPECT_EQ(HashFiles(Originals()), before);
        EXPECT_EQ(SelectedName(), listed.last());
    }
};

TEST_F(BrokenInputTest, EveryTestPhotoShowsOrGivesTheInvalidCard)
{
    CopyEveryTestPhoto();
    StartOnOriginals();
    StepThroughEveryPicture();
}

TEST_F(BrokenInputTest, DamagedFilesShowOrGiveTheInvalidCard)
{
    MakeDamagedFiles();
    StartOnOriginals();
    StepThroughEveryPicture();
}

TEST_F(BrokenInputTest, ResizeAllOverEveryTestPhotoCopiesOnlyReadablePictures)
{
    CopyEveryTestPhoto();
    StartOnOriginals();
    ResizeAllCopiesOnlyReadablePictures();
}

TEST_F(BrokenInputTest, ResizeAllOverDamagedFilesCopiesOnlyReadablePictures)
{
    MakeDamagedFiles();
    StartOnOriginals();
    ResizeAllCopiesOnlyReadablePictures();
}

// A FIFO, a link to /dev/zero, a dangling link and a link loop named like pictures beside a real
// one, and a FIFO where Resize All writes its copy: only the real picture is listed, shown and
// processed, and nothing waits on a FIFO (the watchdog releases any open that would).
TEST_F(BrokenInputTest, SpecialFilesAreNeitherListedNorOpened)
{
    bool ok = false;
    QStringList fifos = specialfiles::MakeSpecialFiles(Originals(), &ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(QDir().mkpath(Processed()));
    fifos << Processed() + "/b.jpg";
    ASSERT_TRUE(specialfiles::MakeFifo(fifos.last()));
    FifoWatchdog watchdog(fifos);
    testdata::copyPhoto("codec/testorig.jpg", Originals(), "b.jpg");

    StartOnOriginals();
    EXPECT_EQ(Listed(), QStringList{"b.jpg"});
    EXPECT_EQ(SelectedName(), "b.jpg");
    EXPECT_EQ(Doc().GetState(), stateOriginal);
    EXPECT_EQ(FolderBarText(IDC_ORIGINALS_COUNT), "1");

    // What becomes of the FIFO in the Processed folder is the writer's business; here only
    // that nothing waits on it.
    ScriptedMessageBoxes boxes;
    AnswerNextDialog();
    Press(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(SelectedName(), "b.jpg");
    EXPECT_FALSE(watchdog.Fired()) << "a FIFO was opened";
}

}  // namespace
