// The Save Picture dialog: the file-name rules, the caption, the path it builds, the questions
// about an existing file, and Cancel.
#include "dialogs/SaveDlg.h"
#include "core/PictureIO.h"
#include "support/DialogDriver.h"
#include "support/MadePictures.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kInvalidName = "Please enter a valid file name";
const QString kReplace = "File exists. Do you want to replace it?";
const QString kCannotOverwrite = "File exists and cannot be overwritten. Try saving it to a different folder.";

TEST(NormalizeFileName, ForcesTheJpgExtension)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},                            // empty stays empty
        {".jpg", ""},                        // the last dot first: emptied
        {".hidden", ""},
        {".", ""},
        {"Beach.", "Beach.jpg"},             // the last dot last: "jpg" appended, case kept
        {"Beach", "Beach.jpg"},              // no dot: ".jpg" appended, case kept
        {"Holiday", "Holiday.jpg"},
        {"IMG_0012.JPG", "img_0012.jpg"},    // otherwise lower case ...
        {"Holiday.JPG", "holiday.jpg"},
        {"Beach.png", "beach.jpg"},          // ... and the extension replaced
        {"a.b.c", "a.b.jpg"},
        {"My.Trip.Photo", "my.trip.jpg"},
        {"Beach.jpeg", "beach.jpg"},
        {"Beach.jpgx", "beach.jpgx"},        // begins with ".jpg": left as it is
        {"..", "..jpg"},
        {"Ärger.PNG", "ärger.jpg"},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(NormalizeFileName(typed), expected) << qPrintable(typed);
}

struct SaveDlgTest : ::testing::Test {
    QTemporaryDir temp;
    CSaveDlg dlg;

    SaveDlgTest()
    {
        dlg.m_strOriginals = temp.filePath("Originals");
        dlg.m_strProcessed = temp.filePath("Processed");
        dlg.m_strName = "IMG_0012.JPG";
        dlg.m_bGoToNext = false;
        dlg.m_bForWeb = true;
    }
    QLineEdit* nameEdit() { return dlg.findChild<QLineEdit*>("edit1000"); }
    void typeName(const QString& name)
    {
        nameEdit()->selectAll();
        QTest::keyClick(nameEdit(), Qt::Key_Delete);
        QTest::keyClicks(nameEdit(), name);
    }
    void clickOk() { QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton); }
    // An existing file in the Processed folder.
    QString makeProcessedFile(const QString& name)
    {
        QDir(temp.path()).mkpath("Processed");
        QFile file(temp.filePath("Processed/" + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
        return file.fileName();
    }
};

TEST_F(SaveDlgTest, CaptionSaysWhetherACropIsSaved)
{
    for (auto [bCropped, caption] : {std::pair{true, "Save Cropped Area"}, std::pair{false, "Save Picture"}}) {
        CSaveDlg dlg;
        dlg.m_bCropped = bCropped;
        RunModal(dlg, [&] { EXPECT_EQ(dlg.windowTitle(), caption); });
    }
}

TEST_F(SaveDlgTest, OpensWithTheFieldsAndTheNameFocused)
{
    RunModal(dlg, [&] {
        EXPECT_EQ(nameEdit()->text(), "IMG_0012.JPG");
        EXPECT_EQ(dlg.focusWidget(), nameEdit());
        EXPECT_EQ(dlg.findChild<QComboBox*>("combo1003")->currentText(), "Processed Folder");
        EXPECT_FALSE(dlg.findChild<QCheckBox*>("check1002")->isChecked());
        EXPECT_TRUE(dlg.findChild<QCheckBox*>("check1009")->isChecked());
    });
}

TEST_F(SaveDlgTest, PathIsTheChosenFolderOneSeparatorAndTheName)
{
    struct Case {
        SaveFolder nSaveIn;
        QString folder;  // the chosen folder, relative to the test's folder
        QString typed;
        QString path;
        TreeItemKind nSavedIn;
    };
    for (const Case& c : {Case{folderProcessed, "Processed", "Holiday", "Processed/Holiday.jpg", kindProcessed},
                          Case{folderOriginals, "Originals", "Holiday.JPG", "Originals/holiday.jpg", kindOriginal},
                          Case{folderProcessed, "Processed/", "My.Trip.Photo", "Processed/my.trip.jpg", kindProcessed}}) {
        CSaveDlg dlg;
        dlg.m_strOriginals = temp.filePath("Originals");
        dlg.m_strProcessed = temp.filePath(c.folder);
        if (c.nSaveIn == folderOriginals)
            dlg.m_strOriginals = temp.filePath(c.folder);
        dlg.m_nSaveIn = c.nSaveIn;
        const int result = RunModal(dlg, [&] {
            auto* pName = dlg.findChild<QLineEdit*>("edit1000");
            QTest::keyClicks(pName, c.typed);  // replaces the selected name
            QTest::keyClick(pName, Qt::Key_Return);
        });
        EXPECT_EQ(result, IDOK) << qPrintable(c.typed);
        EXPECT_EQ(dlg.m_strPath, temp.path() + "/" + c.path);
        EXPECT_EQ(dlg.m_nSavedIn, c.nSavedIn);
    }
}

TEST_F(SaveDlgTest, OkReturnsTheOptionsAndTheFolderChosen)
{
    const int result = RunModal(dlg, [&] {
        QTest::mouseClick(dlg.findChild<QCheckBox*>("check1002"), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QCheckBox*>("check1009"), Qt::LeftButton);
        QTest::keyClick(dlg.findChild<QComboBox*>("combo1003"), Qt::Key_Up);
        clickOk();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dlg.m_bGoToNext);
    EXPECT_FALSE(dlg.m_bForWeb);
    EXPECT_EQ(dlg.m_nSaveIn, folderOriginals);
    EXPECT_EQ(dlg.m_nSavedIn, kindOriginal);
    EXPECT_EQ(dlg.m_strPath, temp.filePath("Originals/img_0012.jpg"));
}

TEST_F(SaveDlgTest, NamesThatAreNoFileNamesAreRefused)
{
    for (const QString& typed :
         {QString(), QString(".jpg"), QString("."), QString(".."), QString("sub/name"), QString("../up.jpg")}) {
        ScriptedMessageBoxes boxes;
        CSaveDlg dlg;
        dlg.m_strProcessed = temp.filePath("Processed");
        const int result = RunModal(dlg, [&] {
            auto* pName = dlg.findChild<QLineEdit*>("edit1000");
            QTest::keyClicks(pName, typed);
            QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton);
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(pName->text(), typed) << "the edit keeps what was typed";
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(boxes.m_texts, QStringList{kInvalidName}) << qPrintable(typed);
    }
}

TEST_F(SaveDlgTest, NamesAreLimitedTo50Characters)
{
    ScriptedMessageBoxes boxes;
    RunModal(dlg, [&] {
        typeName(QString(60, 'n'));
        EXPECT_EQ(nameEdit()->text(), QString(50, 'n'));
    });

    CSaveDlg longName;
    longName.m_strProcessed = temp.filePath("Processed");
    longName.m_strName = QString(60, 'n') + ".jpg";  // longer than the limit before the dialog opens
    const int result = RunModal(longName, [&] { QTest::keyClick(longName.findChild<QWidget*>("IDOK"), Qt::Key_Space); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.m_texts, QStringList{"Please enter no more than 50 characters."});
}

TEST_F(SaveDlgTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    const QString existing = makeProcessedFile("img_0012.jpg");
    {
        ScriptedMessageBoxes boxes{IDNO};
        RunModal(dlg, [&] {
            clickOk();
            EXPECT_TRUE(dlg.isVisible()) << "No keeps the dialog open";
            EXPECT_EQ(nameEdit()->text(), "IMG_0012.JPG");
        });
        EXPECT_EQ(boxes.m_texts, QStringList{kReplace + "\nimg_0012.jpg"});
        EXPECT_EQ(boxes.m_types.front() & MB_TYPEMASK, unsigned(MB_YESNO));
    }
    ScriptedMessageBoxes boxes{IDYES};
    CSaveDlg again;
    again.m_strProcessed = temp.filePath("Processed");
    again.m_strName = "IMG_0012.JPG";
    EXPECT_EQ(RunModal(again, [&] { QTest::mouseClick(again.findChild<QWidget*>("IDOK"), Qt::LeftButton); }), IDOK);
    EXPECT_EQ(boxes.m_texts, QStringList{kReplace + "\nimg_0012.jpg"});
    EXPECT_EQ(again.m_strPath, existing);
}

TEST_F(SaveDlgTest, AReadOnlyFileIsRefusedWithoutAQuestion)
{
    const QString existing = makeProcessedFile("img_0012.jpg");
    ASSERT_TRUE(QFile::setPermissions(existing, QFile::ReadOwner | QFile::ReadGroup));
    ScriptedMessageBoxes boxes;
    const int result = RunModal(dlg, [&] {
        clickOk();
        EXPECT_TRUE(dlg.isVisible());
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.m_texts, QStringList{kCannotOverwrite + "\nimg_0012.jpg"});
}

TEST_F(SaveDlgTest, AFileWhoseNameDiffersOnlyInCaseIsAskedAboutAndReplaced)
{
    struct Case {
        QString existing;  // the file in the folder, as a camera or Resize All named it
        SaveFolder nSaveIn;
    } const cases[] = {
        {"Originals/IMG_1.JPG", folderOriginals},       // saved back into its own folder under its own name
        {"Processed/BlueSquare.jpg", folderProcessed},  // the copy Resize All wrote, cropped and saved again
    };
    for (const Case& c : cases) {
        const QString existing = temp.filePath(c.existing);
        QDir().mkpath(QFileInfo(existing).path());
        QFile(existing).open(QIODevice::WriteOnly);
        ScriptedMessageBoxes boxes{IDYES};
        CSaveDlg dlg;
        dlg.m_strOriginals = temp.filePath("Originals");
        dlg.m_strProcessed = temp.filePath("Processed");
        dlg.m_strName = QFileInfo(existing).fileName();
        dlg.m_nSaveIn = c.nSaveIn;
        ASSERT_EQ(RunModal(dlg, [&] { QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton); }), IDOK);
        EXPECT_EQ(boxes.m_texts, QStringList{kReplace + "\n" + QFileInfo(existing).fileName()});
        EXPECT_EQ(dlg.m_strPath, existing);

        fipImage img = madepictures::Gradient(32, 24);
        ASSERT_TRUE(WriteJpeg(img, dlg.m_strPath));
        EXPECT_EQ(QDir(QFileInfo(existing).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(existing).fileName()}) << "one file, under its own name";
    }
}

TEST_F(SaveDlgTest, CancelLeavesTheCallersFieldsAlone)
{
    const int result = RunModal(dlg, [&] {
        QTest::mouseClick(dlg.findChild<QCheckBox*>("check1002"), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QCheckBox*>("check1009"), Qt::LeftButton);
        QTest::keyClick(dlg.findChild<QComboBox*>("combo1003"), Qt::Key_Up);
        typeName("Other");
        QTest::mouseClick(dlg.findChild<QWidget*>("IDCANCEL"), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(dlg.m_bGoToNext);
    EXPECT_TRUE(dlg.m_bForWeb);
    EXPECT_EQ(dlg.m_nSaveIn, folderProcessed);
    EXPECT_EQ(dlg.m_strName, "IMG_0012.JPG");
    EXPECT_TRUE(dlg.m_strPath.isEmpty());
}

}  // namespace
