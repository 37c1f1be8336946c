// SPDX-License-Identifier: GPL-3.0-or-later
// The picture tree over a memory card's folders: with sub-folders included each sub-folder
// that holds pictures is a folder item, stepping goes through every picture in the tree's
// order, and neither hidden folders, the Processed folder nor a loop of links is listed.
#include "SelectionViewFixture.h"

#include <QFile>

namespace {

class SubFolderTree : public SelectionViewTest {
protected:
    // A card: two camera folders with a name in both, a folder one level deeper, a hidden
    // folder, a folder without pictures, the Processed folder inside with a copy made before,
    // a link to a folder outside (twice) and a link back to the card itself.
    void MakeCard()
    {
        AddPhoto("top.jpg");
        for (const char* picture : {"100CANON/IMG_0001.JPG", "100CANON/IMG_0002.JPG", "101CANON/IMG_0001.JPG",
                                       "101CANON/deeper/IMG_0100.JPG", ".thumbs/IMG_0001.JPG", "Processed/IMG_0009.JPG"})
            AddInFolder(picture, m_folder);
        AddInFolder("100CANON/IMG_0001.JPG", m_folder + "/Processed");
        AddInFolder("outside.jpg", m_dir.path() + "/Outside");
        QDir().mkpath(m_folder + "/MISC");
        ASSERT_TRUE(QFile::link(m_dir.path() + "/Outside", m_folder + "/linked"));
        ASSERT_TRUE(QFile::link(m_dir.path() + "/Outside", m_folder + "/linked again"));
        ASSERT_TRUE(QFile::link(m_folder, m_folder + "/101CANON/loop"));
    }
    void AddInFolder(const QString& picture, const QString& folder)
    {
        const QString path = JoinPath(folder, picture);
        QDir().mkpath(GetFolderPart(path));
        AddPhoto(GetNamePart(path), GetFolderPart(path));
    }
    QString Shown() const { return Picture().mid(m_folder.size() + 1); }
};

TEST_F(SubFolderTree, ListsEachSubFolderWithPicturesUnderItsOwnItemAndStepsThroughAll)
{
    MakeCard();
    m_doc->m_bSubFolders = true;
    ASSERT_TRUE(m_doc->OpenFolder(m_folder));
    EXPECT_EQ(m_doc->m_strProcessed, m_folder + "/Processed");

    EXPECT_EQ(Names(Folder()), QStringList({"top.jpg", "100CANON", "101CANON", "101CANON/deeper", "linked"}));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(ItemKind(Original(i)), kindFolder);
    EXPECT_EQ(Names(Original(1)), QStringList({"IMG_0001.JPG", "IMG_0002.JPG"}));
    EXPECT_EQ(Names(Original(2)), QStringList({"IMG_0001.JPG"}));
    EXPECT_EQ(Names(Original(3)), QStringList({"IMG_0100.JPG"}));
    EXPECT_EQ(Names(Original(4)), QStringList({"outside.jpg"}));
    // The copy made before is under the picture of its own sub-folder only.
    EXPECT_EQ(Names(Original(1)->child(0)), QStringList({"IMG_0001.JPG"}));
    EXPECT_EQ(Original(2)->child(0)->childCount(), 0);
    // The folder bar counts every picture.
    EXPECT_EQ(m_view->OriginalsCount(), 6);
    EXPECT_EQ(m_view->ProcessedCount(), 1);

    // Next goes through every picture in the tree's order, past the copy and the folder items.
    const QStringList order = {"top.jpg", "100CANON/IMG_0001.JPG", "100CANON/IMG_0002.JPG", "101CANON/IMG_0001.JPG",
                               "101CANON/deeper/IMG_0100.JPG", "linked/outside.jpg"};
    QStringList shown{Shown()};
    for (int i = 1; i < order.size() + 1; ++i) {  // one step more than there are pictures: it stays
        m_view->SelectNextPicture();
        if (Shown() != shown.back())
            shown << Shown();
    }
    EXPECT_EQ(shown, order);
    EXPECT_EQ(m_doc->GetState(), stateOriginal);
    QStringList back{Shown()};
    for (int i = 1; i < order.size(); ++i) {
        m_view->SelectPreviousPicture();
        back.prepend(Shown());
    }
    EXPECT_EQ(back, order);
    m_view->SelectPreviousPicture();  // from the first picture to the folder item
    EXPECT_EQ(Current(), Folder());

    // The copy is shown from its mirrored folder.
    m_view->setCurrentItem(Original(1)->child(0)->child(0));
    EXPECT_EQ(Picture(), m_folder + "/Processed/100CANON/IMG_0001.JPG");
    EXPECT_EQ(m_doc->GetState(), stateProcessed);
    // A sub-folder's own item shows no picture; Next goes to its first picture.
    m_view->setCurrentItem(Original(2));
    EXPECT_EQ(m_doc->GetState(), stateNone);
    m_view->SelectNextPicture();
    EXPECT_EQ(Shown(), "101CANON/IMG_0001.JPG");
}

TEST_F(SubFolderTree, WithSubFoldersOffOnlyTheFoldersOwnPicturesAreListed)
{
    MakeCard();
    ASSERT_TRUE(m_doc->OpenFolder(m_folder));
    EXPECT_EQ(Names(Folder()), QStringList({"top.jpg"}));
    EXPECT_EQ(m_view->OriginalsCount(), 1);

    // Turning them on lists the folder again.
    m_doc->SetSubFolders(true);
    EXPECT_EQ(m_view->OriginalsCount(), 6);
    m_doc->SetSubFolders(false);
    EXPECT_EQ(Names(Folder()), QStringList({"top.jpg"}));
}

TEST_F(SubFolderTree, CopiesWrittenDuringTheRunGoUnderTheirPicturesInEachSubFolder)
{
    MakeCard();
    m_doc->m_bSubFolders = true;
    ASSERT_TRUE(m_doc->OpenFolder(m_folder));
    // Both pictures named IMG_0001.JPG get a copy of that name, each in its own folder.
    m_doc->m_copyOwners.Record(m_doc->m_strProcessed, "101CANON/IMG_0001.JPG", "101CANON/IMG_0001.JPG");
    const QString copy = "101CANON/IMG_0001.JPG";
    m_host.UpdateAllViews(hintAddOwnCopy, &copy);
    EXPECT_EQ(Names(Original(2)->child(0)), QStringList({"IMG_0001.JPG"}));
    EXPECT_EQ(Names(Original(1)->child(0)), QStringList({"IMG_0001.JPG"}));
    EXPECT_EQ(m_view->ProcessedCount(), 2);

    // A picture saved into a sub-folder not listed yet gets a folder item of its own.
    const QString saved = m_folder + "/102CANON/crop.jpg";
    m_host.UpdateAllViews(hintAddOriginal, &saved);
    ASSERT_NE(m_view->SubFolderItem("102CANON"), nullptr);
    EXPECT_EQ(Names(m_view->SubFolderItem("102CANON")), QStringList({"crop.jpg"}));
    EXPECT_EQ(m_view->OriginalsCount(), 7);
}

TEST_F(SubFolderTree, CopiesUnderPatternedNamesAreFoundUnderTheirPictures)
{
    MakeCard();
    AddInFolder("101CANON/IMG_0001_web.jpg", m_folder + "/Processed");
    AddInFolder("101CANON/IMG_0001-004.jpg", m_folder + "/Processed");
    m_doc->m_bSubFolders = true;
    m_doc->m_strNamePattern = "{name}_web";
    ASSERT_TRUE(m_doc->OpenFolder(m_folder));
    EXPECT_EQ(Names(Original(2)->child(0)), QStringList({"IMG_0001_web.jpg"}));
    m_doc->m_strNamePattern = "{name}-{counter:3}";  // the fourth picture of the tree's order
    m_view->FillTree();
    EXPECT_EQ(Names(Original(2)->child(0)), QStringList({"IMG_0001-004.jpg"}));
}

}  // namespace
