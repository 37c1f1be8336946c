// SPDX-License-Identifier: GPL-3.0-or-later
// File names in the running program: pictures named .jpeg or in other formats, and names that
// are not valid UTF-8.
#include "EndToEndFixture.h"
#include "core/PictureFormats.h"
#include "support/RawNames.h"

#include <QStatusBar>
#include <QStyledItemDelegate>

namespace {

class FileNamesTest : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        QDir().mkpath(Originals());
    }
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < Tree()->FolderItem()->childCount(); ++i)
            names << Tree()->FolderItem()->child(i)->text(0);
        return names;
    }
    // Each listed picture with the copies listed under it: "picture: copy, copy".
    QStringList ListedWithCopies() const
    {
        QStringList lines;
        for (int i = 0; i < Tree()->FolderItem()->childCount(); ++i) {
            const QTreeWidgetItem* pPicture = Tree()->FolderItem()->child(i);
            QStringList copies;
            for (int j = 0; j < pPicture->childCount(); ++j)
                copies << pPicture->child(j)->text(0);
            lines << pPicture->text(0) + ": " + copies.join(", ");
        }
        return lines;
    }
    static QStringList Sorted(QStringList names)
    {
        names.sort();
        return names;
    }
};

// A folder of .jpeg pictures alone is a folder with pictures: they are listed, counted,
// shown and resized into copies under their own names.
TEST_F(FileNamesTest, JpegEndingIsAPictureListedShownAndResized)
{
    testdata::copyPhoto("codec/testorig.jpg", Originals(), "b.JPEG");
    testdata::copyPhoto("orientation/Landscape_6.jpg", Originals(), "a.jpeg");
    StartOnOriginals();
    EXPECT_EQ(Doc().m_strOriginals, Originals());
    EXPECT_EQ(Listed(), QStringList({"a.jpeg", "b.JPEG"}));
    EXPECT_EQ(Doc().GetState(), stateOriginal);
    EXPECT_EQ(FolderBarText(IDC_ORIGINALS_COUNT), "2");

    ScriptedMessageBoxes boxes;
    AnswerNextDialog();
    Press(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(FilesIn(Processed()), QStringList({"a.jpeg", "b.JPEG"}));
    EXPECT_EQ(StoredSize(Processed() + "/a.jpeg"), FittedInto(UprightSize(Originals() + "/a.jpeg"), QSize(600, 400)));
}

// Files whose names cannot be shown as text are left out, and the status bar says how many
// once the tree is filled; a refill that finds none takes it back.
TEST_F(FileNamesTest, NamesThatAreNotUtf8AreCountedInTheStatusBar)
{
    testdata::copyPhoto("codec/testorig.jpg", Originals(), "ok.jpg");
    {
        RawNames raw(Originals());
        ASSERT_TRUE(raw.File("caf\xE9.jpg"));
        StartOnOriginals();
        EXPECT_EQ(Listed(), QStringList{"ok.jpg"});
        EXPECT_EQ(FolderBarText(IDC_ORIGINALS_COUNT), "1");
        EXPECT_EQ(Frame()->statusBar()->currentMessage(),
                  "1 picture file is not listed: its name is not valid UTF-8 text. Rename it to see it.");

        ASSERT_TRUE(raw.File("\xFF.JPG"));
        Press(Qt::Key_F5);
        EXPECT_EQ(Frame()->statusBar()->currentMessage(),
                  "2 picture files are not listed: their names are not valid UTF-8 text. Rename them to see them.");
    }
    Press(Qt::Key_F5);
    EXPECT_EQ(Frame()->statusBar()->currentMessage(), "");
}

// A name may hold a line break or another control character: the tree, the folder bar and
// the messages show it escaped, on one line, while the file itself is read as it is named.
TEST_F(FileNamesTest, ControlCharactersInANameAreShownEscaped)
{
    const QString name = QString("two\nlines") + QChar(0x1B) + ".jpg";
    const QString shown = "two\\nlines\\x1B.jpg";
    const QString path = testdata::copyPhoto("codec/testorig.jpg", Originals(), name);
    StartOnOriginals();
    ASSERT_EQ(SelectedName(), name);
    ASSERT_EQ(Doc().GetState(), stateOriginal);
    auto* pDelegate = qobject_cast<QStyledItemDelegate*>(Tree()->itemDelegate());
    ASSERT_NE(pDelegate, nullptr);
    EXPECT_EQ(pDelegate->displayText(Tree()->currentItem()->text(0), QLocale()), shown);
    EXPECT_TRUE(FolderBarText(IDC_PICTURE_CAPTION).endsWith("  " + shown)) << qPrintable(FolderBarText(IDC_PICTURE_CAPTION));

    // A turn that cannot be written names the file on one line.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    ScriptedMessageBoxes boxes;
    Press(Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(boxes.m_texts.size(), 1);
    EXPECT_TRUE(boxes.m_texts[0].contains(Originals() + "/" + shown + ": The file is read-only."))
        << qPrintable(boxes.m_texts[0]);
}

// Pictures of every format are listed together in one natural order and counted; the one
// given on the command line is shown, upright. Resize All writes a JPG copy of each, named
// with the ending ".jpg", listed under its own picture, also when the folder is read again.
TEST_F(FileNamesTest, PicturesOfEveryFormatAreListedShownAndResized)
{
    const struct {
        const char* fixture;
        const char* name;
    } others[] = {{"rotated.heic", "IMG_2.HEIC"}, {"rotated.heic", "IMG_3.heif"}, {"exif6.png", "IMG_10.png"},
                  {"cmyk.tif", "scan.TIFF"},      {"cmyk.tif", "x.tif"},          {"lossless.webp", "b.webp"}};
    for (const auto& picture : others)
        ASSERT_TRUE(QFile::copy(VELLUMO_FIXTURES "/formats/" + QString(picture.fixture), Originals() + '/' + picture.name));
    testdata::copyPhoto("codec/testorig.jpg", Originals(), "IMG_1.jpg");
    const QStringList order = {"b.webp", "IMG_1.jpg", "IMG_2.HEIC", "IMG_3.heif", "IMG_10.png", "scan.TIFF", "x.tif"};

    Start(Originals(), {Originals() + "/IMG_2.HEIC"});
    const QString processed = Doc().m_strProcessed;
    EXPECT_EQ(Listed(), order);
    EXPECT_EQ(FolderBarText(IDC_ORIGINALS_COUNT), "7");
    EXPECT_EQ(SelectedName(), "IMG_2.HEIC");
    EXPECT_EQ(Doc().GetState(), stateOriginal);
    EXPECT_EQ(Doc().GetPictureSize(true), QSize(48, 64));

    ScriptedMessageBoxes boxes;
    AnswerNextDialog();
    Press(Qt::Key_F8, Qt::ShiftModifier);
    QStringList copies, expected;
    for (const QString& name : order) {
        copies << CopyName(name);
        expected << name + ": " + CopyName(name);
    }
    EXPECT_EQ(Sorted(FilesIn(processed)), Sorted(copies));
    EXPECT_EQ(StoredSize(processed + "/IMG_2.jpg"), QSize(48, 64));
    EXPECT_EQ(ListedWithCopies(), expected);
    EXPECT_EQ(FolderBarText(IDC_PROCESSED_COUNT), "7");

    // The copy under the HEIC is the JPG in the Processed folder.
    Tree()->setCurrentItem(Tree()->FolderItem()->child(2)->child(0));
    EXPECT_EQ(Doc().GetState(), stateProcessed);
    EXPECT_EQ(Doc().m_strPicturePath, processed + "/IMG_2.jpg");

    Press(Qt::Key_F5);
    EXPECT_EQ(ListedWithCopies(), expected);
}

}  // namespace
