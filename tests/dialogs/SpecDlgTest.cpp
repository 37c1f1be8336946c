// SPDX-License-Identifier: GPL-3.0-or-later
// The Processing Details dialog and the Processing Options command: the size summary, Browse
// with its refusal of the Originals folder, Change through Size for Web, OK and Cancel.
#include "dialogs/ProcessingOptions.h"
#include "dialogs/SpecDlg.h"
#include "core/TrimletDoc.h"
#include "support/DialogDriver.h"
#include "support/FakeHost.h"
#include "support/QtPrinters.h"
#include "support/ScopedMount.h"
#include "support/TestData.h"
#include "framework/FileReplace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Works the dialogs as a user would, with simulated clicks and keys on child widgets found by
// object name, and compares the labels, message boxes and fields that result. SpecDlgTest runs the
// dialog alone and reads its members afterwards; ProcessingOptionsTest runs the whole command on a
// document and also checks the hints a fake host records. Checks on widgets run inside the
// callback given to RunModal or Run, while the dialog is open. The answer to a nested dialog must
// be registered before the click that opens it, because that click returns only once the nested
// dialog has closed.
const QString kSameAsOriginals =
    "You cannot set the Processed Folder to the same location as the Originals Folder. "
    "Please choose another location.";

QString text(const QWidget& dlg, const char* name)
{
    // The name must be that of a QLabel in the dialog, as findChild returns null for anything
    // else.
    return dlg.findChild<QLabel*>(name)->text();
}

void click(const QWidget& dlg, const char* name)
{
    // With no position given, QTest clicks the middle of the widget.
    QTest::mouseClick(dlg.findChild<QWidget*>(name), Qt::LeftButton);
}

// Answers the folder picker that shows next with the folder.
void PickFolder(const QString& folder)
{
    // The folder is captured by value because the callback runs later, after PickFolder has
    // returned.
    OnNextModal([folder](QWidget* pModal) {
        auto* pPicker = qobject_cast<QFileDialog*>(pModal);
        // ASSERT_NE returns from this callback only, so the calling test carries on after a
        // failure here.
        ASSERT_NE(pPicker, nullptr);
        pPicker->setDirectory(folder);
        static_cast<QDialog*>(pPicker)->accept();  // QFileDialog hides its own accept
    });
}

// Every test gets a new dialog and a new temporary directory. Originals and Other exist on disk,
// while Processed is only a path, so tests that accept it or start from it do so with a folder
// nobody has made yet.
struct SpecDlgTest : ::testing::Test {
    QTemporaryDir temp;
    CSpecDlg dlg;

    SpecDlgTest()
    {
        dlg.m_strOriginals = temp.filePath("Originals");
        dlg.m_strProcessed = temp.filePath("Processed");
        // Sizes are held in tenths of the unit: 6000 with unitsPixels is 600 pixels.
        dlg.m_nWidth = 6000;
        dlg.m_nHeight = 4000;
        dlg.m_nUnits = unitsPixels;
        QDir(temp.path()).mkpath("Originals");
        QDir(temp.path()).mkpath("Other");
    }
    QLineEdit* folderEdit() { return dlg.findChild<QLineEdit*>("edit1017"); }
    QCheckBox* autoCheck() { return dlg.findChild<QCheckBox*>("check1021"); }
};

// The stored numbers are tenths. Inches and centimeters show one decimal, so 45 reads 4.5; pixels
// show whole numbers rounded to the nearest, so 6005 is 600.5 and reads 601. Unit 7 is none of the
// known ones and reads as centimeters.
TEST_F(SpecDlgTest, SummarySaysTheSizeBoxInItsUnit)
{
    struct Case {
        int nWidth, nHeight, nUnits;
        QString box;  // the part of the sentence that changes
        QString width, height, units;
    };
    for (const Case& c : {Case{6000, 4000, 2, "600 by 400 or 400 by 600 pixels", "600 X", "400", "pixels"},
                          Case{60, 40, 0, "6.0 by 4.0 or 4.0 by 6.0 inches", "6.0 X", "4.0", "inches"},
                          Case{45, 30, 1, "4.5 by 3.0 or 3.0 by 4.5 centimeters", "4.5 X", "3.0", "centimeters"},
                          Case{70, 30, 7, "7.0 by 3.0 or 3.0 by 7.0 centimeters", "7.0 X", "3.0", "centimeters"},
                          Case{6005, 40000, 2, "601 by 4000 or 4000 by 601 pixels", "601 X", "4000", "pixels"}}) {
        // Hides the fixture's dialog, so that each case starts from a dialog that has not been
        // shown before.
        CSpecDlg dlg;
        dlg.m_nWidth = c.nWidth;
        dlg.m_nHeight = c.nHeight;
        dlg.m_nUnits = SizeUnits(c.nUnits);
        RunModal(dlg, [&] {
            EXPECT_EQ(text(dlg, "static1022"), "Images for use with email or the web will be resized to no larger than "
                                                   + c.box + " depending on orientation.");
            EXPECT_EQ(text(dlg, "static1012"), c.width);
            EXPECT_EQ(text(dlg, "static1011"), c.height);
            EXPECT_EQ(text(dlg, "static1033"), c.units);
        });
    }
}

// The members are set before the dialog opens and read after it closes; in between only the
// widgets are touched.
TEST_F(SpecDlgTest, OkHandsBackTheTypedFolderAndTheCheckBox)
{
    dlg.m_bAutoProcessed = true;
    const int result = RunModal(dlg, [&] {
        EXPECT_EQ(folderEdit()->text(), dlg.m_strProcessed);
        EXPECT_TRUE(autoCheck()->isChecked());
        EXPECT_EQ(dlg.focusWidget(), folderEdit());
        EXPECT_EQ(folderEdit()->maxLength(), 255);
        // Selecting everything first makes the typed keys replace the old path instead of adding
        // to it.
        folderEdit()->selectAll();
        // New does not exist at this point, so the test also shows that OK accepts a folder still
        // to be made.
        QTest::keyClicks(folderEdit(), temp.filePath("Other/../New/"));
        QTest::mouseClick(autoCheck(), Qt::LeftButton);
        click(dlg, "IDOK");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_strProcessed, temp.filePath("New")) << "cleaned of \"..\" and the trailing \"/\"";
    EXPECT_FALSE(dlg.m_bAutoProcessed);
}

// Each case puts the path in m_strProcessed before the dialog opens and presses OK once. The
// refusal must bring exactly one message box and leave the dialog showing.
TEST_F(SpecDlgTest, OkRefusesAFolderThatCannotTakeCopiesAndStaysOpen)
{
    const QString kFullPath = "Please enter the full path of a folder for the Processed Folder.\n";
    const QString originals = temp.filePath("Originals");
    ASSERT_TRUE(QFile::link(originals, temp.filePath("link")));
    struct Case {
        QString typed;
        QString message;
    };
    std::vector<Case> cases = {
        {"", kFullPath + "No folder is given."},
        {"Processed", kFullPath + "Processed: The folder must be a full path, beginning with \"/\"."},
        // a full path, which cannot be made: said so, with the reason
        {"/proc/vellumo/Processed", "This folder cannot be the Processed Folder.\n/proc/vellumo/Processed: The folder "
                                    "cannot be made. " + FolderWriteProblem("/proc")},
        {originals + "/", kSameAsOriginals},
        {temp.filePath("Other/../Originals"), kSameAsOriginals},
        {temp.filePath("link"), kSameAsOriginals},
    };
    // A bind mount has a real path of its own, so cleaning ".." and following links does not lead
    // back to Originals; the two must be recognised as the same folder in another way. The mount
    // may not succeed, in which case this spelling is left out. The object is declared outside the
    // loop so that it outlives every case.
    ScopedMount bind(ScopedMount::Bind(originals, temp.filePath("Bound")));
    if (bind.IsMounted())
        cases.push_back({temp.filePath("Bound"), kSameAsOriginals});
    for (const Case& c : cases) {
        // A new recorder for each case, so the list compared below holds this case's messages
        // alone.
        ScriptedMessageBoxes boxes;
        CSpecDlg dlg;
        dlg.m_strOriginals = originals;
        dlg.m_strProcessed = c.typed;
        const int result = RunModal(dlg, [&] {
            click(dlg, "IDOK");
            EXPECT_TRUE(dlg.isVisible()) << qPrintable(c.typed);
        });
        // OK did not end the dialog, so it was still open when the callback returned and the run
        // ends as a cancel.
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(boxes.m_texts, QStringList{c.message}) << qPrintable(c.typed);
    }
}

TEST_F(SpecDlgTest, AFolderLongerThan255CharactersIsRefused)
{
    ScriptedMessageBoxes boxes;
    // 301 characters with the slash. Typed keys would stop at the edit's limit of 255, so the path
    // is set in the member before the dialog opens.
    dlg.m_strProcessed = "/" + QString(300, 'x');
    const int result = RunModal(dlg, [&] { click(dlg, "IDOK"); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.m_texts, QStringList{"Please enter no more than 255 characters."});
}

// Here the spelling of the Originals side varies: plain, with a trailing slash, and through a
// link. The picker returns the same real folder each time, so a plain comparison of strings would
// miss the last two.
TEST_F(SpecDlgTest, BrowseRefusesTheOriginalsFolderByAnySpelling)
{
    ASSERT_TRUE(QFile::link(dlg.m_strOriginals, temp.filePath("link")));
    for (const QString& originals : {dlg.m_strOriginals, dlg.m_strOriginals + "/", temp.filePath("link")}) {
        ScriptedMessageBoxes boxes;
        CSpecDlg dlg;
        dlg.m_strOriginals = originals;
        // A path unlike the others, so that any change to the edit or the member shows.
        dlg.m_strProcessed = "/old/processed";
        RunModal(dlg, [&] {
            PickFolder(temp.filePath("Originals"));
            click(dlg, "button1018");
            EXPECT_EQ(dlg.findChild<QLineEdit*>("edit1017")->text(), "/old/processed");
        });
        EXPECT_EQ(boxes.m_texts, QStringList{kSameAsOriginals}) << qPrintable(originals);
        EXPECT_EQ(dlg.m_strProcessed, "/old/processed");
    }
}

// Browse changes the folder only: what was typed or ticked elsewhere is kept, and OK hands
// it back.
TEST_F(SpecDlgTest, BrowseTakesAnotherFolderAndKeepsEveryOtherField)
{
    ScriptedMessageBoxes boxes;
    // Both boxes start ticked, so the single click on each below clears it, and a Browse that
    // refilled the form from the members would tick them again.
    dlg.m_bAutoProcessed = true;
    dlg.m_bRemovePrivate = true;
    const int result = RunModal(dlg, [&] {
        QTest::mouseClick(autoCheck(), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QCheckBox*>("check1034"), Qt::LeftButton);
        for (auto [name, typed] : {std::pair{"edit1035", "90"}, std::pair{"edit1036", "200"}}) {
            auto* pEdit = dlg.findChild<QLineEdit*>(name);
            pEdit->selectAll();
            QTest::keyClicks(pEdit, typed);
        }
        // Browse comes after the other edits on purpose; only then can it be seen to lose them.
        PickFolder(temp.filePath("Other"));
        click(dlg, "button1018");
        EXPECT_EQ(folderEdit()->text(), temp.filePath("Other"));
        EXPECT_FALSE(autoCheck()->isChecked());
        EXPECT_EQ(dlg.findChild<QLineEdit*>("edit1035")->text(), "90");
        EXPECT_EQ(dlg.findChild<QLineEdit*>("edit1036")->text(), "200");
        click(dlg, "IDOK");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(boxes.m_texts.isEmpty());
    EXPECT_EQ(dlg.m_strProcessed, temp.filePath("Other"));
    EXPECT_FALSE(dlg.m_bAutoProcessed);
    EXPECT_FALSE(dlg.m_bRemovePrivate);
    EXPECT_EQ(dlg.m_nJpegQuality, 90);
    EXPECT_EQ(dlg.m_nMaxKB, 200);
}

// The folder is typed while the dialog is open and differs from the one in m_strProcessed at the
// start, so the picker must open at the edit's current text, not at the initial value.
TEST_F(SpecDlgTest, BrowseOpensAtTheFolderTheEditShows)
{
    RunModal(dlg, [&] {
        folderEdit()->selectAll();
        QTest::keyClicks(folderEdit(), temp.filePath("Other"));
        QString openedAt;
        OnNextModal([&](QWidget* pPicker) {
            // Writing through the reference is valid because the click on Browse below does not
            // return before the picker has closed, while openedAt still exists.
            openedAt = qobject_cast<QFileDialog*>(pPicker)->directory().absolutePath();
            static_cast<QDialog*>(pPicker)->reject();
        });
        click(dlg, "button1018");
        EXPECT_EQ(openedAt, temp.filePath("Other"));
    });
}

// The label and m_nWidth are both checked before the outer dialog closes: 800 typed in Size for
// Web becomes 8000 tenths at once. The second round types 900 but leaves with Escape, so 800 must
// stay.
TEST_F(SpecDlgTest, ChangeShowsTheNewSizeAtOnce)
{
    RunModal(dlg, [&] {
        OnNextModal([](QWidget* pSize) {
            auto* pWidth = pSize->findChild<QLineEdit*>("edit1012");
            pWidth->selectAll();
            QTest::keyClicks(pWidth, "800");
            // Return accepts Size for Web from within the edit, without a click on its OK button.
            QTest::keyClick(pWidth, Qt::Key_Return);
        });
        click(dlg, "button1020");
        EXPECT_EQ(text(dlg, "static1012"), "800 X");
        EXPECT_EQ(dlg.m_nWidth, 8000);

        OnNextModal([](QWidget* pSize) {
            auto* pWidth = pSize->findChild<QLineEdit*>("edit1012");
            pWidth->selectAll();
            QTest::keyClicks(pWidth, "900");
            QTest::keyClick(pWidth, Qt::Key_Escape);
        });
        click(dlg, "button1020");
        EXPECT_EQ(text(dlg, "static1012"), "800 X") << "a cancelled Size for Web changes nothing";
    });
}

// Tests the command on a document, which is where OK must write and Cancel must not. The host is
// declared before the document because the document is constructed with it, and members are
// initialised in order of declaration.
struct ProcessingOptionsTest : ::testing::Test {
    QTemporaryDir temp;
    FakeHost host;
    CTrimletDoc doc{host};

    ProcessingOptionsTest()
    {
        doc.m_strOriginals = temp.filePath("Originals");
        doc.m_strProcessed = temp.filePath("Processed");
        doc.m_nWidth = 6000;
        doc.m_nHeight = 4000;
        doc.m_nUnits = unitsPixels;
        doc.m_bAutoProcessed = true;
        doc.m_rcPixelBox = doc.ComputePixelBox(4000, 6000, unitsPixels);
    }
    // Runs the command; drive works the Processing Details dialog.
    void Run(std::function<void(QWidget*)> drive)
    {
        // Registered first, since OnProcessingOptions shows the dialog and returns after it
        // closes. If drive leaves the dialog open, for example after a refused OK, it is rejected
        // here so that the command can return.
        OnNextModal([drive](QWidget* pDlg) {
            drive(pDlg);
            if (pDlg->isVisible())
                static_cast<CSpecDlg*>(pDlg)->reject();
        });
        OnProcessingOptions(doc, nullptr);
    }
    static void ChangeWidthInInches(QWidget* pDlg, const QString& width)
    {
        // Needs a dialog that starts in pixels, as two steps up the list lead to inches only from
        // there. The width is typed after the unit is changed because the change brings in the
        // preset size of the new unit, which would replace it.
        OnNextModal([width](QWidget* pSize) {
            auto* pUnits = pSize->findChild<QWidget*>("combo1010");
            QTest::keyClick(pUnits, Qt::Key_Up);
            QTest::keyClick(pUnits, Qt::Key_Up);  // pixels -> centimeters -> inches
            auto* pWidth = pSize->findChild<QLineEdit*>("edit1012");
            pWidth->selectAll();
            QTest::keyClicks(pWidth, width);
            QTest::mouseClick(pSize->findChild<QWidget*>("IDOK"), Qt::LeftButton);
        });
        click(*pDlg, "button1020");
    }
};

// Only the width is typed, as 5, and stored as 50 tenths. The change of unit, size, folder and
// check box together must reach the host as one refill, not one for each field.
TEST_F(ProcessingOptionsTest, OkAppliesEverythingAndTheNewPixelBoxAtOnce)
{
    Run([](QWidget* pDlg) {
        ChangeWidthInInches(pDlg, "5");
        auto* pFolder = pDlg->findChild<QLineEdit*>("edit1017");
        pFolder->selectAll();
        QTest::keyClicks(pFolder, "/new/processed");
        QTest::mouseClick(pDlg->findChild<QWidget*>("check1021"), Qt::LeftButton);
        click(*pDlg, "IDOK");
    });
    EXPECT_EQ(doc.m_strProcessed, "/new/processed");
    EXPECT_FALSE(doc.m_bAutoProcessed);
    EXPECT_EQ(doc.m_nUnits, unitsInches);
    EXPECT_EQ(doc.m_nWidth, 50);
    EXPECT_EQ(doc.m_nHeight, 40);  // the inches preset
    EXPECT_EQ(doc.m_rcPixelBox, CRect(0, 0, 480, 384));  // 5 by 4 inches at 96 pixels per inch
    EXPECT_EQ(host.Hints(), std::vector<UpdateHint>{hintRefill});
}

TEST_F(ProcessingOptionsTest, OkWithoutChangesLeavesTheTreeAsItIs)
{
    // A rebuilt tree would lose the user's selection, crop and listed copies.
    Run([](QWidget* pDlg) { click(*pDlg, "IDOK"); });
    EXPECT_TRUE(host.hints.empty());
    EXPECT_EQ(doc.m_strProcessed, temp.filePath("Processed"));
}

// Change has already altered the dialog's own size by the time Cancel is pressed, so this shows
// that the document is written on OK alone.
TEST_F(ProcessingOptionsTest, CancelChangesNothingEvenAfterChange)
{
    const CRect box = doc.m_rcPixelBox;
    Run([](QWidget* pDlg) {
        ChangeWidthInInches(pDlg, "5");
        QTest::mouseClick(pDlg->findChild<QWidget*>("check1021"), Qt::LeftButton);
        click(*pDlg, "IDCANCEL");
    });
    EXPECT_EQ(doc.m_nWidth, 6000);
    EXPECT_EQ(doc.m_nHeight, 4000);
    EXPECT_EQ(doc.m_nUnits, unitsPixels);
    EXPECT_TRUE(doc.m_bAutoProcessed);
    EXPECT_EQ(doc.m_rcPixelBox, box);
    // The whole log is checked, not just the hints, so no other recorded call to the host may slip
    // through either.
    EXPECT_TRUE(host.log.isEmpty());
}

}  // namespace

TEST_F(ProcessingOptionsTest, WebCopySettingsAreShownCheckedAndApplied)
{
    doc.m_bRemovePrivate = true;
    doc.m_nJpegQuality = 75;
    doc.m_nMaxKB = 0;
    ScriptedMessageBoxes boxes;
    Run([](QWidget* pDlg) {
        auto* pQuality = pDlg->findChild<QLineEdit*>("edit1035");
        auto* pMaxKB = pDlg->findChild<QLineEdit*>("edit1036");
        EXPECT_TRUE(pDlg->findChild<QCheckBox*>("check1034")->isChecked());
        EXPECT_EQ(pQuality->text(), "75");
        EXPECT_EQ(pMaxKB->text(), "0");
        // Replaces both numbers, so that no case inherits a value from the one before.
        const auto type = [&](const char* quality, const char* maxKB) {
            pQuality->selectAll();
            QTest::keyClicks(pQuality, quality);
            pMaxKB->selectAll();
            QTest::keyClicks(pMaxKB, maxKB);
        };
        // Refused, each keeping the dialog open: a fraction, a number out of range, and a
        // fraction of a kilobyte.
        for (auto [quality, maxKB] : {std::pair{"85.5", "0"}, std::pair{"30", "0"}, std::pair{"85", "1.5"}}) {
            // Each pair has a single wrong value: 85.5 is not whole, 30 is below 40, and 1.5 is
            // not whole. The message therefore tells which field was refused.
            type(quality, maxKB);
            click(*pDlg, "IDOK");
            EXPECT_TRUE(pDlg->isVisible()) << quality << " " << maxKB;
        }
        type("85", "60");
        QTest::mouseClick(pDlg->findChild<QWidget*>("check1034"), Qt::LeftButton);
        auto* pSrgb = pDlg->findChild<QCheckBox*>("check1041");
        auto* pSharpen = pDlg->findChild<QComboBox*>("combo1042");
        EXPECT_TRUE(pSrgb->isChecked());
        EXPECT_EQ(pSharpen->currentText(), "None");
        // A QCheckBox reacts only over its box and text, and the middle of a wide one can lie
        // beyond both, so the click goes 5 pixels from the left edge, half way down.
        QTest::mouseClick(pSrgb, Qt::LeftButton, {}, QPoint(5, pSrgb->height() / 2));
        pSharpen->setCurrentIndex(3);
        click(*pDlg, "IDOK");
    });
    // One message for each refused pair, in the order tried; the last OK, with 85 and 60, adds
    // none.
    EXPECT_EQ(boxes.m_texts, QStringList({"Please enter a whole number from 40 to 100.",
                                          "Please enter a whole number from 40 to 100.",
                                          "Please enter a whole number from 0 to 1000000."}));
    EXPECT_FALSE(doc.m_bRemovePrivate);
    EXPECT_EQ(doc.m_nJpegQuality, 85);
    EXPECT_EQ(doc.m_nMaxKB, 60);
    // The test never sets this field, so its tick above comes from the document's initial value
    // and one click clears it.
    EXPECT_FALSE(doc.m_bWebSrgb);
    EXPECT_EQ(doc.m_nWebSharpen, int(Sharpening::high));
}

TEST_F(ProcessingOptionsTest, CardSettingsAreAppliedAndTheNameShownAsThePatternIsTyped)
{
    ASSERT_TRUE(QDir().mkpath(temp.filePath("Originals/100CANON")));
    ASSERT_TRUE(QFile::copy(testdata::photo("codec/testorig.jpg"), temp.filePath("Originals/100CANON/IMG_0001.JPG")));
    doc.m_strOriginals = temp.filePath("Originals");
    // The only picture lies in a sub-folder, so the listing finds it only with this set. Both the
    // setting and the listing must precede Run, as the dialog names the first copy from the
    // pictures listed.
    doc.m_bSubFolders = true;
    doc.ListOriginals();  // as the tree's fill lists the folder
    ScriptedMessageBoxes boxes;
    Run([](QWidget* pDlg) {
        auto* pPattern = pDlg->findChild<QLineEdit*>("edit1039");
        const auto shown = [pDlg] { return pDlg->findChild<QLabel*>("static1040")->text(); };
        EXPECT_EQ(pPattern->text(), "{name}");
        EXPECT_EQ(shown(), "First copy: IMG_0001.JPG");
        pPattern->selectAll();
        QTest::keyClicks(pPattern, "{folder}_{counter:3}_{size}");
        // The counter is padded to three digits, and the size is the picture's own 227x149, which
        // already fits within 600 by 400. The extension is now .jpg, where {name} alone kept the
        // original .JPG.
        EXPECT_EQ(shown(), "First copy: 100CANON_001_227x149.jpg");
        // Refused as typed, and at OK, which keeps the dialog open.
        pPattern->selectAll();
        // A date by itself can be the same for many pictures, so the label shows the reason for
        // refusal in place of a sample name.
        QTest::keyClicks(pPattern, "{date}");
        EXPECT_TRUE(shown().contains("same name")) << shown().toStdString();
        click(*pDlg, "IDOK");
        EXPECT_TRUE(pDlg->isVisible());
        pPattern->selectAll();
        QTest::keyClicks(pPattern, "{name}_web");
        for (const char* check : {"check1037", "check1038"})  // on the box, left of the text
            QTest::mouseClick(pDlg->findChild<QWidget*>(check), Qt::LeftButton, {}, QPoint(6, 9));
        click(*pDlg, "IDOK");
    });
    // Only the refused OK brings a box; the refusal during typing stays in the label.
    ASSERT_EQ(boxes.m_texts.size(), 1u);
    EXPECT_TRUE(boxes.m_texts[0].contains("cannot be used")) << boxes.m_texts[0].toStdString();
    EXPECT_EQ(doc.m_strNamePattern, "{name}_web");
    EXPECT_FALSE(doc.m_bSubFolders);
    EXPECT_FALSE(doc.m_bKeepDates);
    EXPECT_EQ(host.Hints(), std::vector<UpdateHint>{hintRefill});  // listed again without sub-folders
}
