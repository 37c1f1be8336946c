// File names in the running program: pictures named .jpeg, and names that are not valid UTF-8.
#include "EndToEndFixture.h"
#include "support/RawNames.h"

#include <QStatusBar>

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

}  // namespace
