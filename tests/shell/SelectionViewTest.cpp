// SPDX-License-Identifier: GPL-3.0-or-later
// The picture tree on real folders: filling, stepping, adding written files, refilling and
// Refresh List, each checked through the tree and the document it drives.
#include "SelectionViewFixture.h"
#include "framework/DirSearch.h"
#include "support/Settle.h"

#include <QSet>
#include <QThread>
#include <QTimer>
#include <mutex>

#include "core/PictureFormats.h"
#include "framework/CommandIds.h"
#include "framework/StringTable.h"

#include <QSignalSpy>

TEST_F(SelectionViewTest, FillListsPicturesInNaturalOrderWithoutHiddenOrOtherFiles)
{
    QFile text(m_folder + "/notes.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    QDir().mkpath(m_folder + "/folder.jpg");
    Open({"IMG_10.jpg", "img_2.JPG", "IMG_1.jpg", ".hidden.jpg"});

    ASSERT_EQ(m_view->topLevelItemCount(), 1);
    EXPECT_EQ(Folder()->text(0), "Holiday");
    EXPECT_EQ(ItemKind(Folder()), kindFolder);
    EXPECT_EQ(Names(Folder()), QStringList({"IMG_1.jpg", "img_2.JPG", "IMG_10.jpg"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ItemKind(Original(i)), kindOriginal);
    EXPECT_EQ(m_view->OriginalsCount(), 3);
    EXPECT_EQ(m_view->ProcessedCount(), 0);

    // The first picture is selected and loaded; the folder item is open.
    EXPECT_EQ(Current(), Original(0));
    EXPECT_EQ(m_doc->GetState(), stateOriginal);
    EXPECT_EQ(Picture(), InOriginals("IMG_1.jpg"));
    EXPECT_TRUE(Folder()->isExpanded());
    EXPECT_EQ(Folder()->data(0, CSelectionView::roleImage).toInt(), CSelectionView::imageFolderOpen);
}

TEST_F(SelectionViewTest, FilesWhoseNamesDifferOnlyInCaseAreEachListedAsTheyAre)
{
    // Two files on a case-sensitive file system: the tree keeps in step with the picture list,
    // in one order whatever the folder's.
    Open({"a.jpg", "A.JPG"});
    EXPECT_EQ(Names(Folder()), QStringList({"A.JPG", "a.jpg"}));
    EXPECT_EQ(m_view->OriginalsCount(), 2);
    const QString again = "a.Jpg";  // no such file: another spelling of a listed one
    m_host.UpdateAllViews(hintAddOriginal, &again);
    EXPECT_EQ(Folder()->childCount(), 2);

    // up.jpg is listed; UP.JPG, put there by another program meanwhile, is saved over.
    AddPhoto("up.jpg");
    m_view->FillTree();
    AddPhoto("UP.JPG");
    m_doc->m_bResize = 0;
    m_host.AnswerSave(InOriginals("UP.JPG"), kindOriginal, false, false);
    m_doc->OnCropSave();
    EXPECT_EQ(Names(Folder()), QStringList({"A.JPG", "a.jpg", "up.jpg", "UP.JPG"}));
    EXPECT_EQ(m_view->OriginalsCount(), 4);
    EXPECT_EQ(m_doc->PictureList().Count(kPictureFiles, 0), 4);
    m_view->SelectOriginal("UP.JPG");
    EXPECT_EQ(Current(), Original(3));
    EXPECT_EQ(Picture(), InOriginals("UP.JPG"));
}

TEST_F(SelectionViewTest, FolderItemNamesTheFolderOrReadsOriginals)
{
    Open({"a.jpg"});
    const struct {
        QString originals;
        QString text;
    } cases[] = {
        {m_folder, "Holiday"},
        {m_folder + "/", "Originals"},
        {"/", "Originals"},
    };
    for (const auto& c : cases) {
        m_doc->m_strOriginals = c.originals;
        m_view->FillTree();
        EXPECT_EQ(Folder()->text(0), c.text) << c.originals.toStdString();
    }
}

TEST_F(SelectionViewTest, NextAndPreviousStepThroughThePicturesWithoutWrapping)
{
    Open({"a.jpg", "b.jpg", "c.jpg"});

    m_view->SelectNextPicture();
    m_view->SelectNextPicture();
    EXPECT_EQ(Picture(), InOriginals("c.jpg"));
    m_view->SelectNextPicture();  // on the last picture: stays
    EXPECT_EQ(Current(), Original(2));
    EXPECT_EQ(Picture(), InOriginals("c.jpg"));

    m_view->SelectPreviousPicture();
    m_view->SelectPreviousPicture();
    EXPECT_EQ(Picture(), InOriginals("a.jpg"));
    m_view->SelectPreviousPicture();  // on the first picture: the folder item, no picture
    EXPECT_EQ(Current(), Folder());
    EXPECT_EQ(m_doc->GetState(), stateNone);
    EXPECT_TRUE(Picture().isEmpty());
    m_view->SelectPreviousPicture();  // on the folder item: nothing happens
    EXPECT_EQ(Current(), Folder());

    m_view->SelectNextPicture();  // from the folder item to the first picture
    EXPECT_EQ(Current(), Original(0));
    EXPECT_EQ(m_doc->GetState(), stateOriginal);
}

TEST_F(SelectionViewTest, FirstPictureSelectsTheFolderItemThenTheFirstPicture)
{
    Open({"a.jpg", "b.jpg", "c.jpg"});
    m_view->setCurrentItem(Original(2));

    QSignalSpy changes(m_view.get(), &QTreeWidget::currentItemChanged);
    m_view->SelectFirstPicture();
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[0][0].value<QTreeWidgetItem*>(), Folder());
    EXPECT_EQ(changes[1][0].value<QTreeWidgetItem*>(), Original(0));
    EXPECT_EQ(Picture(), InOriginals("a.jpg"));
}

TEST_F(SelectionViewTest, WrittenOriginalsAreAppendedOnce)
{
    Open({"a.jpg", "c.jpg"});

    const QString path = AddPhoto("b.jpg");
    m_host.UpdateAllViews(hintAddOriginal, &path);
    EXPECT_EQ(Names(Folder()), QStringList({"a.jpg", "c.jpg", "b.jpg"}));  // at the end, unsorted
    EXPECT_EQ(ItemKind(Original(2)), kindOriginal);
    EXPECT_EQ(m_view->OriginalsCount(), 3);

    // The same name again, with another case or as a bare name: nothing new.
    for (const QString& again : {InOriginals("A.JPG"), QString("b.jpg")})
        m_host.UpdateAllViews(hintAddOriginal, &again);
    EXPECT_EQ(Folder()->childCount(), 3);
    EXPECT_EQ(m_view->OriginalsCount(), 3);
    EXPECT_EQ(Current(), Original(0));  // an added item is not selected
}

TEST_F(SelectionViewTest, ProcessedCopiesGoUnderTheCurrentOriginalOnce)
{
    Open({"a.jpg", "b.jpg", "c.jpg"});
    m_view->SelectNextPicture();  // b.jpg

    const QString copy = JoinPath(m_doc->m_strProcessed, "b.jpg");
    m_host.UpdateAllViews(hintAddProcessed, &copy);
    m_host.UpdateAllViews(hintAddProcessed, &copy);
    QTreeWidgetItem* b = Original(1);
    ASSERT_EQ(Names(b), QStringList({"b.jpg"}));
    EXPECT_EQ(ItemKind(b->child(0)), kindProcessed);
    EXPECT_EQ(m_view->ProcessedCount(), 1);
    EXPECT_EQ(m_view->OriginalsCount(), 3);
    EXPECT_FALSE(b->isExpanded());

    // The original now shows the check mark, its copy the square.
    EXPECT_EQ(b->data(0, CSelectionView::roleImage).toInt(), CSelectionView::imageOriginalProcessed);
    EXPECT_EQ(b->data(0, CSelectionView::roleSelectedImage).toInt(), CSelectionView::imageOriginalProcessedSelected);
    EXPECT_EQ(b->child(0)->data(0, CSelectionView::roleImage).toInt(), CSelectionView::imageProcessed);
    EXPECT_EQ(b->child(0)->data(0, CSelectionView::roleSelectedImage).toInt(), CSelectionView::imageProcessedSelected);
    EXPECT_TRUE(Shows(b, CSelectionView::imageOriginalProcessedSelected));

    // With a copy selected, the next copy joins it under the same original.
    m_view->setCurrentItem(b->child(0));
    const QString crop = "b-crop.jpg";
    m_host.UpdateAllViews(hintAddProcessed, &crop);
    EXPECT_EQ(Names(b), QStringList({"b.jpg", "b-crop.jpg"}));
    EXPECT_EQ(m_view->ProcessedCount(), 2);
    EXPECT_EQ(Names(Original(0)), QStringList());
}

TEST_F(SelectionViewTest, ProcessedCopyWithoutASelectedPictureIsNotListed)
{
    Open({"a.jpg"});
    m_view->SelectPreviousPicture();  // the folder item
    const QString copy = "a.jpg";
    m_host.UpdateAllViews(hintAddProcessed, &copy);
    EXPECT_EQ(Names(Folder()), QStringList({"a.jpg"}));
    EXPECT_EQ(Original(0)->childCount(), 0);
    EXPECT_EQ(m_view->ProcessedCount(), 0);
    EXPECT_EQ(Folder()->data(0, CSelectionView::roleImage).toInt(), CSelectionView::imageFolderOpen);
}

TEST_F(SelectionViewTest, StepsPassOverAndOutOfProcessedCopies)
{
    Open({"a.jpg", "b.jpg", "c.jpg"});
    m_view->SelectNextPicture();  // b.jpg gets two copies
    for (const QString& name : {QString("b1.jpg"), QString("b2.jpg")})
        m_host.UpdateAllViews(hintAddProcessed, &name);
    QTreeWidgetItem* b = Original(1);

    m_view->SelectNextPicture();  // from b past its copies to c
    EXPECT_EQ(Current(), Original(2));
    m_view->SelectPreviousPicture();  // back to b, past its copies
    EXPECT_EQ(Current(), b);

    m_view->setCurrentItem(b->child(0));
    m_view->SelectNextPicture();
    EXPECT_EQ(Current(), b->child(1));
    m_view->SelectNextPicture();  // after the last copy: the original after b
    EXPECT_EQ(Current(), Original(2));

    m_view->setCurrentItem(b->child(0));
    m_view->SelectPreviousPicture();  // from the first copy to its original
    EXPECT_EQ(Current(), b);
}

TEST_F(SelectionViewTest, RefillRebuildsFromTheFolderAndResetsTheCounts)
{
    Open({"a.jpg", "b.jpg"});
    m_view->SelectNextPicture();
    const QString copy = "b.jpg";
    m_host.UpdateAllViews(hintAddProcessed, &copy);
    const QString added = "z.jpg";
    m_host.UpdateAllViews(hintAddOriginal, &added);  // a name the folder does not hold

    m_view->OnUpdate(hintRefill, nullptr);
    EXPECT_EQ(Names(Folder()), QStringList({"a.jpg", "b.jpg"}));
    EXPECT_EQ(Original(1)->childCount(), 0);
    EXPECT_EQ(Original(1)->data(0, CSelectionView::roleImage).toInt(), CSelectionView::imageOriginal);
    EXPECT_EQ(m_view->OriginalsCount(), 2);
    EXPECT_EQ(m_view->ProcessedCount(), 0);
    EXPECT_EQ(Current(), Original(0));
    EXPECT_EQ(Picture(), InOriginals("a.jpg"));

    m_view->OnUpdate(hintRedraw, nullptr);  // other hints leave the tree alone
    m_view->OnUpdate(hintAddOwnCopy, nullptr);  // names no file
    EXPECT_EQ(m_view->OriginalsCount(), 2);
    EXPECT_EQ(Current(), Original(0));
}

TEST_F(SelectionViewTest, FillListsTheCopiesTheProcessedFolderHoldsUnderTheirPictures)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        AddPhoto(name);
    const QString processed = m_dir.path() + "/Web";
    for (const char* name : {"B.JPG", "c.jpg", "other.jpg"})
        AddPhoto(name, processed);
    m_doc->m_strProcessed = processed;
    m_doc->m_bAutoProcessed = false;
    ASSERT_TRUE(m_doc->OpenFolder(m_folder));

    EXPECT_EQ(Names(Folder()), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(Names(Original(0)), QStringList());
    EXPECT_EQ(Names(Original(1)), QStringList({"B.JPG"}));  // named as on disk
    EXPECT_EQ(Names(Original(2)), QStringList({"c.jpg"}));
    EXPECT_EQ(ItemKind(Original(1)->child(0)), kindProcessed);
    EXPECT_EQ(Original(1)->data(0, CSelectionView::roleImage).toInt(), CSelectionView::imageOriginalProcessed);
    EXPECT_EQ(m_view->ProcessedCount(), 2);
    EXPECT_EQ(m_view->OriginalsCount(), 3);
    EXPECT_EQ(Current(), Original(0));

    // Choosing a listed copy shows it from the Processed folder.
    m_view->setCurrentItem(Original(1)->child(0));
    EXPECT_EQ(m_doc->GetState(), stateProcessed);
    EXPECT_EQ(Picture(), processed + "/B.JPG");

    // A Processed folder that is the Originals folder holds no copies of its own pictures.
    m_doc->m_strProcessed = m_folder + "/.";
    m_view->FillTree();
    EXPECT_EQ(m_view->ProcessedCount(), 0);
    EXPECT_EQ(Original(1)->childCount(), 0);
}

TEST_F(SelectionViewTest, EachCopyIsListedOnceUnderThePictureThatWroteItElseTheFirstOfItsName)
{
    for (const char* name : {"a.png", "a.tif", "IMG.HEIC", "IMG.jpg"})
        AddPhoto(name);
    const QString processed = m_dir.path() + "/Web";
    for (const char* name : {"a.jpg", "IMG.jpg"})
        AddPhoto(name, processed);
    m_doc->m_strProcessed = processed;
    m_doc->m_bAutoProcessed = false;
    ASSERT_TRUE(m_doc->OpenFolder(m_folder));

    // Who wrote them is not known: the first picture in the tree whose copy has that name.
    const auto copiesListed = [this] {
        QList<QStringList> copies;
        for (int i = 0; i < Folder()->childCount(); ++i)
            copies << Names(Original(i));
        return copies;
    };
    EXPECT_EQ(copiesListed(), (QList<QStringList>{{"a.jpg"}, {}, {"IMG.jpg"}, {}}));
    EXPECT_EQ(m_view->ProcessedCount(), 2);

    // IMG.jpg writes its copy now: the copy moves to it, and IMG.HEIC loses its check mark.
    m_view->setCurrentItem(Original(3));
    const QString copy = JoinPath(processed, "IMG.jpg");
    m_doc->m_copyOwners.Record(processed, "IMG.jpg", "IMG.jpg");
    m_host.UpdateAllViews(hintAddProcessed, &copy);
    EXPECT_EQ(copiesListed(), (QList<QStringList>{{"a.jpg"}, {}, {}, {"IMG.jpg"}}));
    EXPECT_EQ(Original(2)->data(0, CSelectionView::roleImage).toInt(), 2);
    EXPECT_EQ(m_view->ProcessedCount(), 2);

    // Listed again, each copy stays with the picture that wrote it.
    m_view->FillTree();
    EXPECT_EQ(copiesListed(), (QList<QStringList>{{"a.jpg"}, {}, {}, {"IMG.jpg"}}));
    EXPECT_EQ(m_view->ProcessedCount(), 2);
}

TEST_F(SelectionViewTest, FoldersAreListedOnAWorkerWhileTheWindowRunsItsEvents)
{
    for (const char* name : {"a.jpg", "b.jpg"})
        AddPhoto(name);
    const QString processed = m_dir.path() + "/Web";
    AddPhoto("b.jpg", processed);
    m_doc->m_strProcessed = processed;
    m_doc->m_bAutoProcessed = false;
    // A slow disk: every listing takes a fifth of a second.
    std::mutex mutex;
    QSet<QThread*> listingThreads;
    SetFolderListingHook([&](const QString&) {
        {
            const std::lock_guard lock(mutex);
            listingThreads.insert(QThread::currentThread());
        }
        QThread::msleep(200);
    });
    int nTicks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&nTicks] { ++nTicks; });
    ticker.start(10);

    const bool bOpened = m_doc->OpenFolder(m_folder);
    SetFolderListingHook(nullptr);

    ASSERT_TRUE(bOpened);
    EXPECT_EQ(Names(Folder()), QStringList({"a.jpg", "b.jpg"}));
    EXPECT_EQ(Names(Original(1)), QStringList({"b.jpg"}));
    ASSERT_FALSE(listingThreads.isEmpty());
    EXPECT_FALSE(listingThreads.contains(QThread::currentThread()));
    // The window's thread ran its events through the listings.
    EXPECT_GE(nTicks, 20);
}

TEST_F(SelectionViewTest, AFolderOfThousandsIsListedWithEveryCopyUnderItsPicture)
{
    const int nPictures = 5000;
    const QString processed = m_dir.path() + "/Web";
    QDir().mkpath(processed);
    for (int i = 0; i < nPictures; ++i) {
        const QString name = QStringLiteral("IMG_%1.jpg").arg(i);
        for (const QString& folder : {m_folder, processed}) {
            QFile file(JoinPath(folder, name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    m_doc->m_strProcessed = processed;
    m_doc->m_bAutoProcessed = false;

    ASSERT_TRUE(m_doc->OpenFolder(m_folder));

    EXPECT_EQ(m_view->OriginalsCount(), nPictures);
    EXPECT_EQ(m_view->ProcessedCount(), nPictures);
    EXPECT_EQ(Original(9)->text(0), "IMG_9.jpg");  // natural order: IMG_9 before IMG_10
    EXPECT_EQ(Original(10)->text(0), "IMG_10.jpg");
    EXPECT_EQ(Names(Original(nPictures - 1)), QStringList({"IMG_4999.jpg"}));
}

TEST_F(SelectionViewTest, RefreshListRereadsTheFolder)
{
    Open({"a.jpg", "b.jpg"});
    m_view->SelectNextPicture();
    AddPhoto("a2.jpg");
    QFile::remove(InOriginals("b.jpg"));

    EXPECT_TRUE(m_view->OnCmdMsg(ID_TREE_REFRESH_LIST));
    EXPECT_EQ(Names(Folder()), QStringList({"a.jpg", "a2.jpg"}));
    EXPECT_EQ(m_view->OriginalsCount(), 2);
    EXPECT_EQ(Picture(), InOriginals("a.jpg"));
    EXPECT_TRUE(m_host.boxes.empty());
    EXPECT_EQ(m_host.waitDepth, 0);
}

TEST_F(SelectionViewTest, RefreshListOnAFolderThatLostItsPicturesKeepsTheList)
{
    Open({"a.jpg", "b.jpg"});
    m_view->SelectNextPicture();
    QFile::remove(InOriginals("a.jpg"));
    QFile::remove(InOriginals("b.jpg"));

    m_view->OnCmdMsg(ID_TREE_REFRESH_LIST);
    EXPECT_TRUE(m_host.boxes.empty());
    EXPECT_EQ(m_host.waitDepth, 0);
    EXPECT_EQ(Names(Folder()), QStringList({"a.jpg", "b.jpg"}));
    EXPECT_EQ(Current(), Original(1));
}

TEST_F(SelectionViewTest, EmptyFolderGivesTheFolderItemAloneAndNoPictures)
{
    // The document refuses to open an empty folder, so this is the tree at start-up.
    m_doc->m_strOriginals = m_folder;
    m_doc->m_pList = std::make_unique<CPictureList>(m_folder);
    m_view->OnInitialUpdate();

    ASSERT_EQ(m_view->topLevelItemCount(), 1);
    EXPECT_EQ(Folder()->childCount(), 0);
    EXPECT_EQ(Current(), Folder());
    EXPECT_EQ(m_doc->GetState(), stateNoPictures);
    EXPECT_EQ(m_view->OriginalsCount(), 0);
    EXPECT_EQ(m_view->ProcessedCount(), 0);

    m_view->SelectNextPicture();
    m_view->SelectPreviousPicture();
    m_view->SelectFirstPicture();
    EXPECT_EQ(Current(), Folder());
    EXPECT_EQ(m_doc->GetState(), stateNoPictures);
}

TEST_F(SelectionViewTest, EmptyTreeIgnoresStepsAndAdditions)
{
    m_view->SelectNextPicture();
    m_view->SelectPreviousPicture();
    m_view->SelectFirstPicture();
    const QString name = "a.jpg";
    m_view->OnUpdate(hintAddOriginal, &name);
    m_view->OnUpdate(hintAddProcessed, &name);
    m_view->OnUpdate(hintAddOriginal, nullptr);
    EXPECT_EQ(m_view->topLevelItemCount(), 0);
    EXPECT_EQ(m_view->OriginalsCount(), 0);
}

TEST_F(SelectionViewTest, CropSaveListsTheWrittenFilesWhereTheyBelong)
{
    Open({"a.jpg", "b.jpg", "c.jpg"});
    m_doc->m_bResize = 0;
    // Plays the main frame: a posted Next Picture moves the tree.
    const auto saveCurrent = [&](const QString& path, TreeItemKind nSavedIn) {
        m_host.AnswerSave(path, nSavedIn, true, false);
        m_host.posted.clear();
        m_doc->OnCropSave();
        for (int nID : m_host.posted) {
            if (nID == ID_VIEW_NEXT_PICTURE)
                m_view->SelectNextPicture();
        }
    };
    const QString copy = JoinPath(m_doc->m_strProcessed, "b.jpg");

    m_view->SelectNextPicture();  // b.jpg
    saveCurrent(copy, kindProcessed);
    EXPECT_EQ(Names(Original(1)), QStringList({"b.jpg"}));
    EXPECT_EQ(Current(), Original(2));  // went on to the next picture
    m_view->SelectPreviousPicture();
    saveCurrent(copy, kindProcessed);  // the same name again: still one copy
    EXPECT_EQ(Names(Original(1)), QStringList({"b.jpg"}));
    EXPECT_EQ(m_view->ProcessedCount(), 1);

    saveCurrent(InOriginals("a-small.jpg"), kindOriginal);  // from c.jpg, into the Originals folder
    EXPECT_EQ(Names(Folder()), QStringList({"a.jpg", "b.jpg", "c.jpg", "a-small.jpg"}));
    EXPECT_EQ(m_view->OriginalsCount(), 4);

    m_view->setCurrentItem(Original(1)->child(0));  // the copy, read from the Processed folder
    EXPECT_EQ(m_doc->GetState(), stateProcessed);
    EXPECT_EQ(Picture(), copy);
}

TEST_F(SelectionViewTest, ResizeAllListsEachCopyUnderItsOwnPictureWhateverTheTreeOrder)
{
    Open({"b.jpg", "c.jpg", "d.jpg"});
    // Saved into the Originals folder under a new name: first in the folder, last in the tree.
    const QString saved = AddPhoto("a.jpg");
    m_host.UpdateAllViews(hintAddOriginal, &saved);
    // Put there while the program runs: in the folder, not in the tree.
    AddPhoto("c2.jpg");
    QFile unreadable(InOriginals("e.jpg"));
    ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly));
    unreadable.write("not a picture");
    unreadable.close();
    AddPhoto("c.jpg", m_doc->m_strProcessed);  // its copy exists; the user keeps it
    AddPhoto("D.JPG", m_doc->m_strProcessed);  // replaced under its own spelling
    m_doc->m_rcPixelBox = CRect(0, 0, 100, 100);
    m_host.onSelectOriginal = [this](const QString& name) { m_view->SelectOriginal(name); };
    m_host.bulkAnswers.push_back([](BulkDialogFields& fields) {
        fields.m_bAskOverwrite = true;
        return true;
    });
    m_host.AnswerBox(IDNO);   // "replace c.jpg?"
    m_host.AnswerBox(IDYES);  // "replace D.JPG?"

    m_doc->OnResizeAll();
    SettleSelection(*m_doc);

    EXPECT_EQ(Names(Folder()), QStringList({"b.jpg", "c.jpg", "d.jpg", "a.jpg", "c2.jpg", "e.jpg"}));
    for (const QString name : {"a.jpg", "b.jpg", "c2.jpg", "d.jpg"}) {
        QTreeWidgetItem* pOriginal = Original(Names(Folder()).indexOf(name));
        EXPECT_EQ(Names(pOriginal), QStringList({name == "d.jpg" ? "D.JPG" : name}));
        EXPECT_EQ(pOriginal->data(0, CSelectionView::roleImage).toInt(), CSelectionView::imageOriginalProcessed) << name.toStdString();
    }
    EXPECT_EQ(Original(1)->childCount(), 0);  // c.jpg: declined
    EXPECT_EQ(Original(5)->childCount(), 0);  // e.jpg: unreadable
    EXPECT_EQ(m_view->ProcessedCount(), 4);
    // The batch went in the folder's order and ends on its last picture.
    EXPECT_EQ(Current(), Original(5));
    EXPECT_EQ(m_doc->GetState(), stateInvalid);
    // Clicking a copy shows that copy.
    m_view->setCurrentItem(Original(3)->child(0));
    EXPECT_EQ(Picture(), JoinPath(m_doc->m_strProcessed, "a.jpg"));
}
