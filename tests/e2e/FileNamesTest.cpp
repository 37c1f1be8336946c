// File names in the running program: pictures named .jpeg.
#include "EndToEndFixture.h"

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

}  // namespace
