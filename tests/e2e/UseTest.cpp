// SPDX-License-Identifier: GPL-3.0-or-later
// The program used as a person uses it: started on a folder of real photos, driven by keys and
// the mouse, with its dialogs answered by keys. Every check is made on what the user sees and
// on the files on disk.
#include "EndToEndFixture.h"
#include "view/PicturePixel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStatusBar>
#include <QSplitter>
#include <QSplitterHandle>

namespace {

const QStringList kPhotos = {
    "camera-samples/Canon_40D.jpg",     // 100 x 68, smaller than the size box
    "camera-samples/gps/DSCN0010.jpg",  // 640 x 480
    "orientation/Landscape_1.jpg",      // 1800 x 1200
    "orientation/Landscape_6.jpg",      // stored 1200 x 1800, Exif orientation 6: upright 1800 x 1200
    "orientation/Portrait_1.jpg",       // 1200 x 1800
};

// The default size box: 600 by 400 pixels.
const QSize kBox(600, 400);

enum { IDC_GO_TO_NEXT = 1002, IDC_FOR_WEB = 1009, IDC_MAX_HEIGHT = 1011, IDC_MAX_WIDTH = 1012, IDC_PROCESSED = 1017, IDC_AUTO_PROCESSED = 1021 };

class UseTest : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        m_names = CopyPhotos(kPhotos);
        StartOnOriginals();
    }
    QString Caption(const QString& name) const
    {
        const QSize size = UprightSize(Originals() + '/' + name);
        return QStringLiteral("%1 X %2  %3").arg(size.width()).arg(size.height()).arg(name);
    }
    // Steps with F4 to the picture of that name.
    void StepTo(const QString& name)
    {
        for (int i = 0; i < m_names.size() && SelectedName() != name; ++i)
            Press(Qt::Key_F4);
        ASSERT_EQ(SelectedName(), name);
    }

    QStringList m_names;
};

TEST_F(UseTest, FirstPictureIsShownAndNextAndPreviousStep)
{
    EXPECT_EQ(Doc().GetState(), stateOriginal);
    EXPECT_EQ(SelectedName(), "Canon_40D.jpg");
    EXPECT_EQ(FolderBarText(IDC_PICTURE_CAPTION), Caption("Canon_40D.jpg"));
    EXPECT_EQ(FolderBarText(IDC_ORIGINALS_FOLDER), Originals());
    EXPECT_EQ(FolderBarText(IDC_ORIGINALS_COUNT), "5");
    // The photo is smaller than the view: its own pixels are painted at the view's origin.
    fipImage photo;
    ASSERT_TRUE(LoadPicture(photo, Originals() + "/Canon_40D.jpg"));
    const QImage shown = View()->viewport()->grab().toImage();
    for (int y = 0; y < 68; y += 11)
        for (int x = 0; x < 100; x += 11)
            ASSERT_EQ(shown.pixel(x, y), PicturePixel(photo, x, y)) << x << ", " << y;

    for (const QString& name : m_names.mid(1)) {
        Press(Qt::Key_F4);
        EXPECT_EQ(Doc().GetState(), stateOriginal);
        EXPECT_EQ(SelectedName(), name);
        EXPECT_EQ(FolderBarText(IDC_PICTURE_CAPTION), Caption(name));
    }
    Press(Qt::Key_F4);  // on the last picture: stays
    EXPECT_EQ(SelectedName(), m_names.last());

    for (qsizetype i = m_names.size() - 2; i >= 0; --i) {
        Press(Qt::Key_F3);
        EXPECT_EQ(SelectedName(), m_names[i]);
        EXPECT_EQ(FolderBarText(IDC_PICTURE_CAPTION), Caption(m_names[i]));
    }
    Press(Qt::Key_F3);  // before the first picture: the folder item, no picture
    EXPECT_EQ(Tree()->currentItem(), Tree()->FolderItem());
    EXPECT_EQ(Doc().GetState(), stateNone);
    EXPECT_EQ(FolderBarText(IDC_PICTURE_CAPTION), "Vellumo Image Processing");
    Press(Qt::Key_F4);
    EXPECT_EQ(SelectedName(), m_names.first());
    EXPECT_EQ(Doc().GetState(), stateOriginal);
}

TEST_F(UseTest, DraggedCropIsSavedIntoTheProcessedFolderAtItsSize)
{
    StepTo("Landscape_1.jpg");
    ASSERT_TRUE(Doc().m_bSizeToFit);
    const double scale = Doc().m_dScale;
    ASSERT_LT(scale, 1.0);  // the photo is larger than the view
    const QSize shown = Doc().GetPictureSize(false);
    const QPoint from(shown.width() / 10, shown.height() / 8);
    const QPoint to(shown.width() * 6 / 10, shown.height() * 7 / 8);
    DragOnPicture(from, to);
    ASSERT_EQ(Doc().m_rcCrop, CRect(from.x(), from.y(), to.x(), to.y()));

    // The crop in full-picture pixels: each side scaled back and rounded. The CROP pane
    // shows that size, which is what a save writes.
    const auto full = [scale](int n) { return int(n * (1.0 / scale) + 0.5); };
    const QSize cropped(full(to.x()) - full(from.x()), full(to.y()) - full(from.y()));
    EXPECT_EQ(Frame()->GetPane(ID_INDICATOR_CROP)->text(),
              QStringLiteral("CROP: (%1, %2)").arg(cropped.width()).arg(cropped.height()));

    // Not for the web: the cropped area at full size. The dialog offers the picture's name in
    // the Processed folder; "Go to next picture" moves on.
    QString title;
    AnswerNextDialog([&title](CDialog* pDialog) {
        title = pDialog->windowTitle();
        Click(pDialog, IDC_FOR_WEB);
    });
    Press(Qt::Key_F8);
    EXPECT_EQ(title, "Save Cropped Area");
    const QString written = Processed() + "/Landscape_1.jpg";
    EXPECT_EQ(FilesIn(Processed()), QStringList{"Landscape_1.jpg"});
    EXPECT_EQ(StoredSize(written), cropped);
    EXPECT_EQ(SelectedName(), "Landscape_6.jpg");
    EXPECT_EQ(Doc().m_bResize, 0);

    // For the web: the same crop fitted into the size box. The crop stays for the next picture,
    // which has the same upright size.
    Press(Qt::Key_F3);
    ASSERT_EQ(Doc().m_rcCrop, CRect(from.x(), from.y(), to.x(), to.y()));
    AnswerNextDialog([](CDialog* pDialog) {
        Click(pDialog, IDC_FOR_WEB);
        TypeInto(pDialog, 1000, "Web");
    });
    Press(Qt::Key_F8);
    EXPECT_EQ(StoredSize(Processed() + "/Web.jpg"), FittedInto(cropped, kBox));
    EXPECT_EQ(Doc().m_bResize, 1);

    // The originals are untouched, and the tree lists both copies under the picture.
    EXPECT_EQ(StoredSize(Originals() + "/Landscape_1.jpg"), QSize(1800, 1200));
    QTreeWidgetItem* pPicture = Tree()->FolderItem()->child(2);
    ASSERT_EQ(pPicture->childCount(), 2);
    EXPECT_EQ(pPicture->child(0)->text(0), "Landscape_1.jpg");
    EXPECT_EQ(pPicture->child(1)->text(0), "Web.jpg");
}

TEST_F(UseTest, ResizeAllWritesAFittedCopyOfEveryPictureAndLeavesTheOriginals)
{
    const auto before = HashFiles(Originals());
    ScriptedMessageBoxes boxes;
    AnswerNextDialog();
    Press(Qt::Key_F8, Qt::ShiftModifier);

    EXPECT_EQ(boxes.m_texts, QStringList{"Resize All is done.\n\nCopies written: 5\nSkipped: 0\nCould not be read: 0"});
    EXPECT_EQ(FilesIn(Processed()), FilesIn(Originals()));
    for (const QString& name : m_names) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = Processed() + '/' + name;
        EXPECT_EQ(StoredSize(copy), FittedInto(UprightSize(Originals() + '/' + name), kBox));
        EXPECT_EQ(UprightSize(copy), StoredSize(copy));  // stored upright
    }
    EXPECT_EQ(HashFiles(Originals()), before);
    // The batch ends on the last picture, shown whole and sized to fit as before.
    EXPECT_EQ(SelectedName(), m_names.last());
    EXPECT_TRUE(Doc().m_bSizeToFit);
    EXPECT_EQ(Doc().GetPictureSize(true), UprightSize(Originals() + '/' + m_names.last()));
    EXPECT_FALSE(Frame()->GetStopButton()->isVisible());
    EXPECT_EQ(FolderBarText(IDC_PROCESSED_COUNT), "5");
}

TEST_F(UseTest, RotateLeftTurnsTheFileOnDisk)
{
    for (const QString& name : {QStringLiteral("DSCN0010.jpg"), QStringLiteral("Landscape_6.jpg")}) {
        SCOPED_TRACE(name.toStdString());
        StepTo(name);
        const QString path = Originals() + '/' + name;
        const QSize upright = UprightSize(path);
        Press(Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(StoredSize(path), upright.transposed());
        EXPECT_EQ(UprightSize(path), upright.transposed());
        EXPECT_EQ(ExifOrientation(path), "1");
        EXPECT_EQ(Doc().GetPictureSize(true), upright.transposed());
    }
    EXPECT_TRUE(FilesIn(Originals()).size() == m_names.size());  // no temporary file left
}

TEST_F(UseTest, FolderBarFollowsALastPictureSaveAndATurn)
{
    // A save on the last picture with "Go to next picture" on has no next picture to go to.
    const QString name = m_names.last();
    StepTo(name);
    AnswerNextDialog();
    Press(Qt::Key_F8);
    ASSERT_EQ(FilesIn(Processed()).size(), 1);
    EXPECT_EQ(SelectedName(), name);
    EXPECT_EQ(FolderBarText(IDC_PROCESSED_COUNT), "1");

    // A turn swaps the picture's sides and changes its file's size.
    Press(Qt::Key_L, Qt::ControlModifier);
    const int nSize = int(QFileInfo(Originals() + '/' + name).size());
    EXPECT_EQ(FolderBarText(IDC_PICTURE_CAPTION), Caption(name));
    EXPECT_EQ(FolderBarText(IDC_FILE_SIZE),
              QStringLiteral("File Size (bytes): %1  Download (56K): %2 seconds").arg(nSize).arg(DownloadSeconds(nSize)));
}

// A message in the status bar outlives what its own command posted (the step to the next
// picture after a save) and goes with the user's next command: a step, a save, a change of
// the settings, a click in the tree.
TEST_F(UseTest, AStatusMessageGoesWithTheNextCommand)
{
    Doc().m_nMaxKB = 1;  // no copy of a photo fits
    const QString kOverLimit = "A copy is larger than 1 KB even at the lowest quality, 40.";
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"step", [this] { Press(Qt::Key_F3); }},
        {"save", [this] {
             AnswerNextDialog([](CDialog* pDialog) {
                 TypeInto(pDialog, 1000, "Other");
                 Click(pDialog, IDC_FOR_WEB);  // a full-size copy has no limit
             });
             Press(Qt::Key_F8);
         }},
        {"settings", [this] {
             AnswerNextDialog({}, Qt::Key_Escape);
             Press(Qt::Key_P, Qt::ControlModifier);
         }},
        {"tree click", [this] {
             QTreeWidgetItem* pItem = Tree()->FolderItem()->child(0);
             QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->visualItemRect(pItem).center());
         }},
    };
    for (const auto& [what, command] : commands) {
        SCOPED_TRACE(what);
        Tree()->setCurrentItem(Tree()->ListedOriginal("Landscape_1.jpg"));
        AnswerNextDialog([what = what](CDialog* pDialog) {
            TypeInto(pDialog, 1000, what);
            if (!pDialog->GetDlgItem<QCheckBox>(IDC_FOR_WEB)->isChecked())
                Click(pDialog, IDC_FOR_WEB);
        });
        Press(Qt::Key_F8);
        ASSERT_EQ(SelectedName(), "Landscape_6.jpg") << "went on to the next picture";
        EXPECT_EQ(Frame()->statusBar()->currentMessage(), kOverLimit);
        command();
        EXPECT_EQ(Frame()->statusBar()->currentMessage(), "");
    }
}

TEST_F(UseTest, ProcessingOptionsConfirmedUnchangedKeepTheUsersPlace)
{
    StepTo("Landscape_1.jpg");
    DragOnPicture({40, 30}, {200, 150});
    const CRect crop = Doc().m_rcCrop;
    ASSERT_FALSE(crop.IsRectEmpty());
    // A copy under a name of its own, staying on the picture.
    AnswerNextDialog([](CDialog* pDialog) {
        Click(pDialog, IDC_GO_TO_NEXT);
        TypeInto(pDialog, 1000, "Web");
    });
    Press(Qt::Key_F8);
    ASSERT_EQ(SelectedName(), "Landscape_1.jpg");

    AnswerNextDialog();
    Press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(SelectedName(), "Landscape_1.jpg");
    EXPECT_EQ(Doc().m_rcCrop, crop);
    ASSERT_EQ(Tree()->currentItem()->childCount(), 1);
    EXPECT_EQ(Tree()->currentItem()->child(0)->text(0), "Web.jpg");
    EXPECT_EQ(FolderBarText(IDC_PROCESSED_COUNT), "1");
}

TEST_F(UseTest, SettingsSurviveARestart)
{
    // A second folder of pictures, chosen with Select Originals.
    const QString second = m_dir.path() + "/Second";
    testdata::copyPhoto("codec/testorig.jpg", second);
    AnswerFolderPicker(second);
    Press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Doc().m_strOriginals, second);

    // Processing Options: a Processed folder of its own and a size box of 800 by 500.
    const QString processed = m_dir.path() + "/Web copies";
    AnswerNextDialog([processed](CDialog* pDetails) {
        TypeInto(pDetails, IDC_PROCESSED, processed);
        Click(pDetails, IDC_AUTO_PROCESSED);
        AnswerNextDialog([](CDialog* pSize) {
            TypeInto(pSize, IDC_MAX_WIDTH, "800");
            TypeInto(pSize, IDC_MAX_HEIGHT, "500");
        });
        Click(pDetails, 1020);  // Change
        Click(pDetails, IDC_PROCESSED);  // Enter on the focused Change button would press it again
    });
    Press(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(Doc().m_strProcessed, processed);
    ASSERT_EQ(Doc().m_rcPixelBox, CRect(0, 0, 800, 500));

    // The splitter dragged 60 pixels to the right.
    QSplitterHandle* pHandle = Frame()->GetSplitter()->handle(1);
    const int nTreeWidth = Frame()->GetSplitter()->sizes().value(0);
    const QPoint grip = pHandle->mapToGlobal(pHandle->rect().center());
    QTest::mousePress(pHandle, Qt::LeftButton, {}, pHandle->mapFromGlobal(grip));
    for (int dx : {30, 60})  // the handle follows the mouse, so each point is taken afresh
        QTest::mouseMove(pHandle, pHandle->mapFromGlobal(grip + QPoint(dx, 0)));
    QTest::mouseRelease(pHandle, Qt::LeftButton, {}, pHandle->mapFromGlobal(grip + QPoint(60, 0)));
    ASSERT_EQ(Frame()->GetSplitter()->sizes().value(0), nTreeWidth + 60);

    Restart();
    EXPECT_EQ(Doc().m_strOriginals, second);
    EXPECT_EQ(SelectedName(), "testorig.jpg");
    EXPECT_EQ(Doc().m_strProcessed, processed);
    EXPECT_FALSE(Doc().m_bAutoProcessed);
    EXPECT_EQ(Doc().m_rcPixelBox, CRect(0, 0, 800, 500));
    EXPECT_EQ(Frame()->GetSplitter()->sizes().value(0), nTreeWidth + 60);
    EXPECT_EQ(m_app->GetRecentFileList().GetSize(), 1);
    EXPECT_EQ(Frame()->CommandAction(ID_FILE_MRU_FILE1)->text(), "&1 " + second);
    EXPECT_EQ(FolderBarText(IDC_PROCESSED_FOLDER), processed);
}

}  // namespace
