// SPDX-License-Identifier: GPL-3.0-or-later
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

// Checks how CSaveDlg turns a typed name and a chosen folder into m_strPath, and what it asks or
// refuses on the way. NormalizeFileName is tested alone with a table; the other tests open the
// dialog through RunModal, act on its controls and then read the fields it hands back. Files are
// made in a temporary folder where a name has to exist already. ScriptedMessageBoxes supplies the
// answers to message boxes and records their texts and types, so it is created before the dialog
// runs. The message texts below are compared whole, followed by a line with the file's name where
// a file is concerned.
const QString kInvalidName = "Please enter a valid file name";
const QString kReplace = "File exists. Do you want to replace it?";
const QString kCannotOverwrite = "File exists and cannot be overwritten. Try saving it to a different folder.";

// The part from the last dot on is replaced by ".jpg" unless it already is ".jpg" in any letter
// case, or ".jpeg" when the flag is set. So "My.Trip.Photo" loses ".Photo" and becomes
// "My.Trip.jpg", and ".." keeps its first dot and becomes "..jpg". If nothing is left before the
// last dot, the result is empty, which the dialog refuses.
TEST(NormalizeFileName, GivesTheJpgEndingAndKeepsTheLetterCase)
{
    struct Case {
        QString typed;
        bool bJpegEnding;  // the picture's own name ends in ".jpeg"
        QString expected;
    } const cases[] = {
        {"", false, ""},                         // empty stays empty
        {".jpg", false, ""},                     // the last dot first: emptied
        {".hidden", false, ""},
        {".", false, ""},
        {"Beach.", false, "Beach.jpg"},
        {"Beach", false, "Beach.jpg"},
        {"P0059.JPG", false, "P0059.JPG"},       // the picture's own spelling stays
        {"Holiday.Jpg", false, "Holiday.Jpg"},
        {"Beach.png", false, "Beach.jpg"},       // any other ending becomes ".jpg"
        {"My.Trip.Photo", false, "My.Trip.jpg"},
        {"Beach.jpgx", false, "Beach.jpg"},      // would be listed nowhere
        {"Beach.jpg.png", false, "Beach.jpg.jpg"},
        {"Beach.jpeg", false, "Beach.jpg"},      // ".jpeg" only where the picture has it
        {"Beach.JPEG", true, "Beach.JPEG"},
        {"Beach.jpegx", true, "Beach.jpg"},
        {"..", false, "..jpg"},
        {"Ärger.PNG", false, "Ärger.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeFileName(c.typed, c.bJpegEnding), c.expected) << qPrintable(c.typed);
}

struct SaveDlgTest : ::testing::Test {
    // Each test gets its own folder, which is removed with everything in it when the fixture is
    // destroyed.
    QTemporaryDir temp;
    CSaveDlg dlg;

    SaveDlgTest()
    {
        // These are only paths; neither folder is created here. A test that needs an existing file
        // makes the folder itself.
        dlg.m_strOriginals = temp.filePath("Originals");
        dlg.m_strProcessed = temp.filePath("Processed");
        dlg.m_strName = "IMG_0012.JPG";
        dlg.m_bGoToNext = false;
        dlg.m_bForWeb = true;
    }
    QLineEdit* nameEdit() { return dlg.findChild<QLineEdit*>("edit1000"); }
    void typeName(const QString& name)
    {
        // The old name is deleted first, so that an empty name would also leave the edit empty.
        nameEdit()->selectAll();
        QTest::keyClick(nameEdit(), Qt::Key_Delete);
        QTest::keyClicks(nameEdit(), name);
    }
    void clickOk() { QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton); }
    // An existing file in the Processed folder.
    QString makeProcessedFile(const QString& name)
    {
        // Opening a file for writing does not create its folder, so the folder has to come first;
        // mkpath also succeeds when it is already there.
        QDir(temp.path()).mkpath("Processed");
        QFile file(temp.filePath("Processed/" + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
        // The file is closed, and its content written out, when the QFile goes out of scope here.
        return file.fileName();
    }
};

TEST_F(SaveDlgTest, CaptionSaysWhetherACropIsSaved)
{
    for (auto [bCropped, caption] : {std::pair{true, "Save Cropped Area"}, std::pair{false, "Save Picture"}}) {
        // A dialog of its own for each round hides the fixture's, so no state is carried from one
        // caption to the next.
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

// The third case has a folder that already ends in a separator: "Processed/" and "My.Trip.jpg"
// must still be joined with a single one. The file names also pass through NormalizeFileName, so
// "Holiday" gains its ending and "Holiday.JPG" keeps its spelling.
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
                          Case{folderOriginals, "Originals", "Holiday.JPG", "Originals/Holiday.JPG", kindOriginal},
                          Case{folderProcessed, "Processed/", "My.Trip.Photo", "Processed/My.Trip.jpg", kindProcessed}}) {
        CSaveDlg dlg;
        dlg.m_strOriginals = temp.filePath("Originals");
        dlg.m_strProcessed = temp.filePath(c.folder);
        if (c.nSaveIn == folderOriginals)
            dlg.m_strOriginals = temp.filePath(c.folder);
        dlg.m_nSaveIn = c.nSaveIn;
        const int result = RunModal(dlg, [&] {
            auto* pName = dlg.findChild<QLineEdit*>("edit1000");
            QTest::keyClicks(pName, c.typed);  // replaces the selected name
            // Return in the edit presses the default button, so this is OK by keyboard.
            QTest::keyClick(pName, Qt::Key_Return);
        });
        EXPECT_EQ(result, IDOK) << qPrintable(c.typed);
        EXPECT_EQ(dlg.m_strPath, temp.path() + "/" + c.path);
        // The folder chosen in the list comes back a second time as the kind of tree item the
        // saved file belongs to.
        EXPECT_EQ(dlg.m_nSavedIn, c.nSavedIn);
    }
}

TEST_F(SaveDlgTest, OkReturnsTheOptionsAndTheFolderChosen)
{
    const int result = RunModal(dlg, [&] {
        QTest::mouseClick(dlg.findChild<QCheckBox*>("check1002"), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QCheckBox*>("check1009"), Qt::LeftButton);
        // Originals stands above Processed in the list, so one step up from the opening choice
        // selects it.
        QTest::keyClick(dlg.findChild<QComboBox*>("combo1003"), Qt::Key_Up);
        clickOk();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dlg.m_bGoToNext);
    EXPECT_FALSE(dlg.m_bForWeb);
    EXPECT_EQ(dlg.m_nSaveIn, folderOriginals);
    EXPECT_EQ(dlg.m_nSavedIn, kindOriginal);
    EXPECT_EQ(dlg.m_strPath, temp.filePath("Originals/IMG_0012.JPG"));
}

TEST_F(SaveDlgTest, NamesThatAreNoFileNamesAreRefused)
{
    // The empty name, ".jpg" and "." all normalize to an empty name. ".." becomes "..jpg", so an
    // empty result cannot be the only ground for refusal, and the last two contain a path
    // separator and would lead out of the chosen folder.
    for (const QString& typed :
         {QString(), QString(".jpg"), QString("."), QString(".."), QString("sub/name"), QString("../up.jpg")}) {
        ScriptedMessageBoxes boxes;
        // m_strName is left unset, so the edit opens empty and holds exactly what is typed, even
        // in the first case.
        CSaveDlg dlg;
        dlg.m_strProcessed = temp.filePath("Processed");
        const int result = RunModal(dlg, [&] {
            auto* pName = dlg.findChild<QLineEdit*>("edit1000");
            QTest::keyClicks(pName, typed);
            QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton);
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(pName->text(), typed) << "the edit keeps what was typed";
        });
        // The dialog is still open when the steps end, and RunModal then returns IDCANCEL.
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(boxes.m_texts, QStringList{kInvalidName}) << qPrintable(typed);
    }
}

TEST_F(SaveDlgTest, NamesAreLimitedTo50Characters)
{
    ScriptedMessageBoxes boxes;
    RunModal(dlg, [&] {
        // The edit drops the characters after the fiftieth without a message.
        typeName(QString(60, 'n'));
        EXPECT_EQ(nameEdit()->text(), QString(50, 'n'));
    });
    EXPECT_TRUE(boxes.m_texts.isEmpty());
}

// A picture's name may be longer than the edit takes: the name offered is cut before its
// ending, whole characters only, and is taken as offered.
TEST_F(SaveDlgTest, ALongNameIsOfferedCutBeforeItsEnding)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\x85");  // two UTF-16 units
    // The limit of 50 counts UTF-16 units and includes the ending: ".jpg" leaves 46 and ".jpeg"
    // leaves 45. In the emoji case "a" and 22 emoji take 1 + 44 = 45 units, 49 with the ending; a
    // 23rd would make 51, so one unit stays unused instead of splitting a pair.
    struct Case {
        QString name;
        QString offered;
    } const cases[] = {
        {QString(251, 'n') + ".jpg", QString(46, 'n') + ".jpg"},                   // 255 bytes
        {QString(60, 'x') + ".jpeg", QString(45, 'x') + ".jpeg"},
        {"a" + emoji.repeated(30) + ".jpg", "a" + emoji.repeated(22) + ".jpg"},  // never half a character
        {QString(70, 'z'), QString(50, 'z')},                                       // no ending
    };
    for (const Case& c : cases) {
        ScriptedMessageBoxes boxes;
        CSaveDlg dlg;
        dlg.m_strProcessed = temp.filePath("Processed");
        dlg.m_strName = c.name;
        const int result = RunModal(dlg, [&] {
            EXPECT_EQ(dlg.findChild<QLineEdit*>("edit1000")->text(), c.offered);
            QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton);
        });
        EXPECT_EQ(result, IDOK) << qPrintable(c.name);
        EXPECT_TRUE(boxes.m_texts.isEmpty()) << qPrintable(boxes.m_texts.join('|'));
        // The limit holds for the edit, not for the file: 50 letters without an ending gain ".jpg"
        // and are saved as 54 characters.
        EXPECT_EQ(QFileInfo(dlg.m_strPath).fileName(), NormalizeFileName(c.offered, c.name.endsWith(".jpeg")));
    }
}

TEST_F(SaveDlgTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    // The file differs in letter case from the name the dialog offers, so the match has to ignore
    // case, and the message shows the name as it is on disk.
    const QString existing = makeProcessedFile("img_0012.jpg");
    {
        // The block ends the first script before the second one is created.
        ScriptedMessageBoxes boxes{IDNO};
        RunModal(dlg, [&] {
            clickOk();
            EXPECT_TRUE(dlg.isVisible()) << "No keeps the dialog open";
            EXPECT_EQ(nameEdit()->text(), "IMG_0012.JPG");
        });
        EXPECT_EQ(boxes.m_texts, QStringList{kReplace + "\nimg_0012.jpg"});
        // The mask leaves the kind of buttons and removes the other flags, such as the icon.
        EXPECT_EQ(boxes.m_types.front() & MB_TYPEMASK, unsigned(MB_YESNO));
    }
    ScriptedMessageBoxes boxes{IDYES};
    // The first dialog has already ended its modal run, so the answer Yes is tried on a new one.
    CSaveDlg again;
    again.m_strProcessed = temp.filePath("Processed");
    again.m_strName = "IMG_0012.JPG";
    EXPECT_EQ(RunModal(again, [&] { QTest::mouseClick(again.findChild<QWidget*>("IDOK"), Qt::LeftButton); }), IDOK);
    EXPECT_EQ(boxes.m_texts, QStringList{kReplace + "\nimg_0012.jpg"});
    // The path takes the spelling on disk. With the typed spelling, a file system that tells case
    // apart would get a second file beside the old one.
    EXPECT_EQ(again.m_strPath, existing);
}

TEST_F(SaveDlgTest, AReadOnlyFileIsRefusedWithoutAQuestion)
{
    const QString existing = makeProcessedFile("img_0012.jpg");
    // Without this the file would be writable and the dialog would ask whether to replace it, so
    // the test stops if the change fails.
    ASSERT_TRUE(QFile::setPermissions(existing, QFile::ReadOwner | QFile::ReadGroup));
    // No answers are scripted, because only a notice is expected and no question.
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
        // The path is absolute, so the current directory that QDir() stands for plays no part.
        QDir().mkpath(QFileInfo(existing).path());
        // Opening for writing creates an empty file, and the temporary QFile closes it at once.
        QFile(existing).open(QIODevice::WriteOnly);
        ScriptedMessageBoxes boxes{IDYES};
        CSaveDlg dlg;
        dlg.m_strOriginals = temp.filePath("Originals");
        dlg.m_strProcessed = temp.filePath("Processed");
        dlg.m_strName = QFileInfo(existing).fileName();
        dlg.m_nSaveIn = c.nSaveIn;
        // The rest writes to m_strPath, which is only meaningful after OK, so any other result
        // ends the test.
        ASSERT_EQ(RunModal(dlg, [&] { QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton); }), IDOK);
        EXPECT_EQ(boxes.m_texts, QStringList{kReplace + "\n" + QFileInfo(existing).fileName()});
        EXPECT_EQ(dlg.m_strPath, existing);

        // Writing a real picture to the returned path shows that the old file is replaced and not
        // joined by another.
        fipImage img = madepictures::Gradient(32, 24);
        ASSERT_TRUE(WriteJpeg(img, dlg.m_strPath));
        // Hidden files are listed too, so a leftover working file in the folder would also fail
        // the test.
        EXPECT_EQ(QDir(QFileInfo(existing).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(existing).fileName()}) << "one file, under its own name";
    }
}

TEST_F(SaveDlgTest, CancelLeavesTheCallersFieldsAlone)
{
    // Both options, the folder and the name are changed first, so that a field copied back by
    // Cancel would show.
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
    // The path is filled in by a successful OK, so after Cancel it is still empty.
    EXPECT_TRUE(dlg.m_strPath.isEmpty());
}

}  // namespace
