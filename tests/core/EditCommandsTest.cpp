// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands on real photos: display modes with their crop conversions, flips,
// the 90-degree turns written into the file, and levelling by a small angle.
#include "support/ExtendedAttributes.h"
#include "support/FileContents.h"
#include "support/FakeHost.h"
#include "support/PictureCompare.h"
#include "support/PngChunks.h"
#include "support/TestData.h"
#include "core/StoredPictureReader.h"
#include "core/PendingEdits.h"
#include "core/PictureIO.h"
#include "core/TrimletDoc.h"
#include "framework/CommandIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <exiv2/exiv2.hpp>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using picturecompare::LookDifference;
using picturecompare::SamePixels;

namespace {

// Reads the file with the program's own loader, apart from the document. The loader's result is
// dropped, so a failed read shows up in the checks made on the returned picture.
fipImage Loaded(const QString& path)
{
    fipImage img;
    LoadPicture(img, path);
    return img;
}

// Positive angles turn counter-clockwise. The picture is taken by value, so the caller's own,
// often the document's m_imgFull, is not changed.
fipImage Turned(fipImage img, double dAngle)
{
    img.rotate(dAngle);
    return img;
}

// Runs a document on a fake host without opening a folder: the tests set the Originals path and
// the view themselves and then select one file. A fatal assertion in the helpers ends the helper
// alone, and the test that called it goes on.
class EditCommands : public ::testing::Test {
protected:
    // Opens a copy of a photo in a 900 x 600 view (1800 x 1200 pictures get the factor 0.5).
    void Open(const QString& photo, bool bSizeToFit = true)
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strPath = testdata::copyPhoto(photo, m_dir.path(), "picture.jpg");
        m_doc.m_strOriginals = m_dir.path();
        m_doc.m_rcView = CRect(0, 0, 900, 600);
        m_doc.m_bSizeToFit = bSizeToFit;
        m_doc.SelectPicture(kindOriginal, "picture.jpg");
        ASSERT_EQ(m_doc.GetState(), stateOriginal);
        // The full picture may arrive after the selection returns, and most tests compare
        // m_imgFull. The records are cleared last, so that they hold just what the tested command
        // causes.
        m_doc.WaitForFullPicture();
        m_host.ClearRecords();
    }

    // Opens a copy of a fixture of another format under name.
    void OpenFixture(const char* fixture, const char* name)
    {
        m_strPath = m_dir.filePath(name);
        // QFile::copy does not overwrite an existing file, so a test that calls this in a loop has
        // to remove m_strPath before it uses the same name again.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELLUMO_FIXTURES "/formats/") + fixture, m_strPath));
        m_doc.m_strOriginals = m_dir.path();
        m_doc.m_rcView = CRect(0, 0, 900, 600);
        m_doc.SelectPicture(kindOriginal, name);
        ASSERT_EQ(m_doc.GetState(), stateOriginal);
        m_doc.WaitForFullPicture();
        m_host.ClearRecords();
    }

    // Reads the file again and waits for it, so that what is compared afterwards comes from the
    // disk and not from the edits in memory.
    void Restore()
    {
        m_doc.ReloadPicture();
        m_doc.WaitForFullPicture();
    }

    // Queues the dialog's answer first, because the command asks for it while it runs. The answer
    // replaces the angle the dialog opened with, and returning true stands for OK; with no answer
    // queued the dialog counts as cancelled.
    void AdjustRotation(int nAngle)
    {
        m_host.rotateAnswers.push_back([nAngle](RotateDialogFields& fields) {
            fields.m_nAngle = nAngle;
            return true;
        });
        m_doc.OnAdjustRotation();
    }

    QTemporaryDir m_dir;
    QString m_strPath;
    // Declared before the document, which keeps using it: members are built in this order and
    // destroyed in reverse, so the host outlives the document.
    FakeHost m_host;
    CTrimletDoc m_doc{m_host};
};

}  // namespace

TEST_F(EditCommands, TrueSizeTakesTheCropIntoFullPicturePixels)
{
    Open("orientation/Landscape_1.jpg");
    ASSERT_DOUBLE_EQ(m_doc.m_dScale, 0.5);
    // Dividing by the factor 0.5 doubles each edge: 10 to 20, 110 to 220 and 60 to 120.
    m_doc.m_rcCrop = CRect(10, 10, 110, 60);
    m_doc.OnTrueSize();
    EXPECT_FALSE(m_doc.m_bSizeToFit);
    EXPECT_EQ(m_doc.m_rcCrop, CRect(20, 20, 220, 120));
    EXPECT_EQ(m_host.Hints(), std::vector<UpdateHint>{hintRedraw});
    // Again in True Size there is nothing to convert.
    m_doc.OnTrueSize();
    // A second conversion would have doubled the rectangle again, to 40, 40, 440, 240.
    EXPECT_EQ(m_doc.m_rcCrop, CRect(20, 20, 220, 120));
}

TEST_F(EditCommands, SizeToFitTakesTheCropIntoFittedPixels)
{
    Open("orientation/Landscape_1.jpg", false);
    // Shrinking the view does not change the picture by itself. The new factor, 450 / 1800 = 0.25,
    // comes into force with the command, which then takes the crop's 300 to 75 and its 240 to 60.
    m_doc.m_rcView = CRect(0, 0, 450, 300);  // factor 0.25
    m_doc.m_rcCrop = CRect(100, 40, 300, 240);
    m_doc.OnSizeToFit();
    EXPECT_TRUE(m_doc.m_bSizeToFit);
    EXPECT_DOUBLE_EQ(m_doc.m_dScale, 0.25);
    EXPECT_EQ(m_doc.GetDisplayImage().getWidth(), 450u);
    EXPECT_EQ(m_doc.m_rcCrop, CRect(25, 10, 75, 60));
    EXPECT_EQ(m_host.Hints(), std::vector<UpdateHint>{hintRedraw});
    EXPECT_EQ(m_host.waitDepth, 0);
}

TEST_F(EditCommands, SizeToFitAgainCarriesTheCropToTheNewFactor)
{
    Open("orientation/Landscape_1.jpg");  // factor 0.5
    m_doc.m_rcCrop = CRect(10, 10, 110, 60);
    // The crop was made at 0.5, so it must be read with the old factor before the new one replaces
    // it: 110 means 220 in the full picture, which is 55 at 0.25. Using the new factor for both
    // steps would leave the rectangle as it was, around the wrong part.
    m_doc.m_rcView = CRect(0, 0, 450, 300);  // the view shrank: factor 0.25
    m_doc.OnSizeToFit();
    EXPECT_DOUBLE_EQ(m_doc.m_dScale, 0.25);
    EXPECT_EQ(m_doc.m_rcCrop, CRect(5, 5, 55, 30));
}

TEST_F(EditCommands, APictureSmallerThanTheViewKeepsItsCropInBothModes)
{
    Open("camera-samples/Canon_PowerShot_S40.jpg");  // 480 x 360
    // A picture smaller than the view is not enlarged, so both modes use the same pixels and the
    // crop needs no scaling.
    ASSERT_DOUBLE_EQ(m_doc.m_dScale, 1.0);
    // Right and bottom are smaller than left and top, as when a frame is dragged up and to the
    // left.
    m_doc.m_rcCrop = CRect(60, 50, 10, 20);
    m_doc.OnTrueSize();
    EXPECT_EQ(m_doc.m_rcCrop, CRect(10, 20, 60, 50));  // put in order
    m_doc.OnSizeToFit();
    EXPECT_EQ(m_doc.m_rcCrop, CRect(10, 20, 60, 50));
}

TEST_F(EditCommands, FlipsStayInMemoryUntilRestore)
{
    for (auto flip : {&CTrimletDoc::OnFlipHorizontal, &CTrimletDoc::OnFlipVertical}) {
        Open("orientation/Landscape_1.jpg");
        const QByteArray file = Contents(m_strPath);
        // Copying a fipImage copies its pixels, so this and the next picture stay as they are
        // while the document flips its own.
        const fipImage unflipped = m_doc.m_imgFull;
        const fipImage unflippedFit = m_doc.m_imgFit;
        m_doc.m_rcCrop = CRect(5, 5, 50, 50);

        (m_doc.*flip)();
        EXPECT_FALSE(SamePixels(m_doc.m_imgFull, unflipped));
        EXPECT_FALSE(SamePixels(m_doc.m_imgFit, unflippedFit));
        (m_doc.*flip)();
        // Flipping twice the same way gives back exactly the first picture, in the full and in the
        // fitted copy. The third flip below leaves an edit for Restore to undo.
        EXPECT_TRUE(SamePixels(m_doc.m_imgFull, unflipped));
        EXPECT_TRUE(SamePixels(m_doc.m_imgFit, unflippedFit));

        (m_doc.*flip)();
        Restore();
        EXPECT_TRUE(SamePixels(m_doc.m_imgFull, unflipped));
        EXPECT_TRUE(SamePixels(m_doc.m_imgFit, unflippedFit));
        // The crop rectangle is the one set at the start, after three flips and a reload.
        EXPECT_EQ(m_doc.m_rcCrop, CRect(5, 5, 50, 50));
        EXPECT_EQ(Contents(m_strPath), file);
    }
}

TEST_F(EditCommands, FlipsMadeAtTrueSizeShowInTheFittedCopy)
{
    Open("orientation/Landscape_1.jpg", false);
    m_doc.OnFlipHorizontal();
    m_doc.OnSizeToFit();
    fipImage flipped = Loaded(m_strPath);
    flipped.flipHorizontal();
    // The fitted copy is scaled down, so it cannot match the file's picture pixel for pixel.
    // Instead it must be at least three times closer to the flipped picture than to the unflipped
    // one.
    EXPECT_LT(LookDifference(m_doc.m_imgFit, flipped) * 3, LookDifference(m_doc.m_imgFit, Loaded(m_strPath)));
}

TEST_F(EditCommands, TurnsAreWrittenIntoTheFileAndRestoreShowsThem)
{
    const struct {
        void (CTrimletDoc::*command)();
        double dAngle;
    } turns[] = {{&CTrimletDoc::OnRotateLeft, 90.0}, {&CTrimletDoc::OnRotateRight, -90.0}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.dAngle);
        Open("orientation/Landscape_1.jpg");
        // Both are made before the command runs, since it replaces m_imgFull. The second is turned
        // the wrong way and serves as the contrast in the last check.
        const fipImage expected = Turned(m_doc.m_imgFull, turn.dAngle);
        const fipImage mirrored = Turned(m_doc.m_imgFull, -turn.dAngle);

        (m_doc.*turn.command)();
        EXPECT_TRUE(SamePixels(m_doc.m_imgFull, expected));
        // The turned picture is 1200 x 1800. In the 900 x 600 view its height decides the factor,
        // 600 / 1800, which makes it 400 wide.
        EXPECT_EQ(m_doc.m_imgFit.getWidth(), 400u);  // the turned picture fitted into the view again
        EXPECT_EQ(m_doc.m_imgFit.getHeight(), 600u);
        EXPECT_TRUE(m_host.boxes.empty());
        EXPECT_EQ(m_host.Hints(), std::vector<UpdateHint>{hintRedraw});
        // The folder bar shows the file's new size.
        EXPECT_EQ(m_doc.GetFileSize(), int(QFileInfo(m_strPath).size()));
        EXPECT_EQ(m_host.posted, std::vector<int>{ID_REFRESH_FOLDER_BAR});

        // From here on the picture comes from the rewritten file, so the checks show that the turn
        // reached the disk.
        Restore();
        ASSERT_EQ(m_doc.m_imgFull.getWidth(), 1200u);
        ASSERT_EQ(m_doc.m_imgFull.getHeight(), 1800u);
        // The file is a JPEG, so its decoded pixels are compared by look with a small allowance
        // and not for equality. Since a loose limit alone could let a wrong direction through, the
        // result must also be three times closer to the right turn than to the opposite one.
        const double difference = LookDifference(m_doc.m_imgFull, expected);
        EXPECT_LT(difference, 2.0);
        EXPECT_LT(difference * 3, LookDifference(m_doc.m_imgFull, mirrored));
    }
}

TEST_F(EditCommands, ATurnedFileKeepsItsExifAndShowsUprightElsewhere)
{
    Open("camera-samples/hdr/canon_hdr_NO.jpg");  // stored 2048 x 1536, Exif orientation 6
    // Orientation 6 asks for a quarter turn, so the picture is shown with its stored sides
    // swapped: 1536 wide.
    ASSERT_EQ(m_doc.m_imgFull.getWidth(), 1536u);
    m_doc.OnRotateRight();

    auto image = Exiv2::ImageFactory::open(QFile::encodeName(m_strPath).toStdString());
    image->readMetadata();
    const Exiv2::ExifData& exif = image->exifData();
    const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    ASSERT_NE(orientation, exif.end());
    // The turned pixels are stored upright. Had the tag kept its 6, viewers that obey it would
    // turn the picture once more.
    EXPECT_EQ(orientation->toLong(), 1);
    const auto make = exif.findKey(Exiv2::ExifKey("Exif.Image.Make"));
    ASSERT_NE(make, exif.end());
    EXPECT_EQ(make->toString(), "Canon");
    EXPECT_NE(exif.findKey(Exiv2::ExifKey("Exif.Photo.ExposureTime")), exif.end());
    // Stored pixels as shown, so a viewer that ignores the tag shows the same.
    fipImage stored;
    // The image library's plain load does not apply the Exif orientation, so this sees the pixels
    // as they lie in the file.
    ASSERT_TRUE(stored.load(QFile::encodeName(m_strPath).constData()));
    // The size alone proves little, because the file was 2048 x 1536 before the turn as well. The
    // comparison by look shows that the pixels themselves were turned.
    EXPECT_EQ(stored.getWidth(), 2048u);
    EXPECT_EQ(stored.getHeight(), 1536u);
    EXPECT_LT(LookDifference(stored, m_doc.m_imgFull), 2.0);
}

TEST_F(EditCommands, AFailedTurnIsReportedWithItsCauseAndChangesNothing)
{
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    struct Case {
        const char* what;
        // Makes the turn fail by taking permissions away from the file or from its folder. It runs
        // after the picture was opened and levelled, since both of those need to read the file.
        std::function<void(const QString& file, const QString& folder)> protect;
        QString cause;  // the last line of the message, after the file or folder
    } const cases[] = {
        {"read-only file", [&](const QString& file, const QString&) { QFile::setPermissions(file, readOnly); },
         ": The file is read-only."},
        // Root could rename over the file; the folder's write bit binds it too.
        {"write-protected folder",
         [&](const QString&, const QString& folder) { QFile::setPermissions(folder, readOnly | QFile::ExeOwner); },
         ": The folder is write-protected."},
        // Root could still read it; the owner's read bit binds it too.
        {"file without permissions", [&](const QString& file, const QString&) { QFile::setPermissions(file, {}); },
         ": The file cannot be read: there is no permission to read it."},
        {"write-only file", [&](const QString& file, const QString&) { QFile::setPermissions(file, QFile::WriteOwner); },
         ": The file cannot be read: there is no permission to read it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open("orientation/Landscape_1.jpg");
        const QByteArray file = Contents(m_strPath);
        // Levelling first gives the document an edit the file does not hold. A failed turn has to
        // keep the pixels and the angle of 3, not fall back to what is on disk.
        AdjustRotation(3);
        const fipImage levelled = m_doc.m_imgFull;
        const fipImage levelledFit = m_doc.m_imgFit;
        c.protect(m_strPath, m_dir.path());
        m_host.ClearRecords();

        m_doc.OnRotateLeft();

        ASSERT_EQ(m_host.boxes.size(), 1u);
        EXPECT_TRUE(m_host.boxes[0].text.startsWith("Sorry - Cannot save the turned picture to " + m_strPath +
                                                    "\nThe picture and its file were left as they were.\n"));
        // The message ends with the cause, so it is checked apart from the fixed opening, which
        // names the file.
        EXPECT_TRUE(m_host.boxes[0].text.endsWith(c.cause)) << qPrintable(m_host.boxes[0].text);
        EXPECT_EQ(Contents(m_strPath), file);
        EXPECT_TRUE(SamePixels(m_doc.m_imgFull, levelled));
        EXPECT_TRUE(SamePixels(m_doc.m_imgFit, levelledFit));
        EXPECT_EQ(m_doc.m_nAngle, 3);
        EXPECT_EQ(m_host.waitDepth, 0);
        // Gives the permissions back, so that the next case can put its own copy in place and the
        // temporary folder can be removed at the end.
        QFile::setPermissions(m_dir.path(), readOnly | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(m_strPath, readOnly | QFile::WriteOwner);
    }
}

TEST_F(EditCommands, ATurnNeverWritesOverAFileChangedSinceItWasRead)
{
    struct Case {
        const char* what;
        bool bReplace;  // by another picture; else deleted
    } const cases[] = {{"replaced", true}, {"deleted", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open("orientation/Landscape_1.jpg");
        // The document still holds the picture it read before, while the file under that name is
        // now gone or, in the first case, a different photo.
        QFile::remove(m_strPath);
        if (c.bReplace)
            testdata::copyPhoto("orientation/Portrait_1.jpg", m_dir.path(), "picture.jpg");
        // Taken after the change, so the check below protects the new file's bytes and not those
        // of the picture that was opened.
        const QByteArray now = Contents(m_strPath);

        m_doc.OnRotateLeft();

        ASSERT_EQ(m_host.boxes.size(), 1u);
        EXPECT_TRUE(m_host.boxes[0].text.contains("changed or deleted since it was read")) << qPrintable(m_host.boxes[0].text);
        EXPECT_EQ(QFile::exists(m_strPath), c.bReplace) << "a deleted file is not made again";
        EXPECT_EQ(Contents(m_strPath), now);
        // The file is shown as it now is, before the message says so.
        EXPECT_EQ(m_doc.GetState(), c.bReplace ? stateOriginal : stateInvalid);
        // The host's log keeps hints and message boxes in one sequence, which makes their order
        // testable. If no redraw was logged, the search gives the end of the log and the
        // comparison below fails.
        const auto shown = std::find(m_host.log.begin(), m_host.log.end(), QString("hint 0"));
        const auto told = std::find_if(m_host.log.begin(), m_host.log.end(),
                                       [](const QString& line) { return line.startsWith("box "); });
        EXPECT_LT(shown, told) << qPrintable(m_host.log.join(" | "));
        m_doc.WaitForFullPicture();
        if (c.bReplace) {
            // The document has to show the file that took the old one's place, not the picture it
            // was about to turn.
            EXPECT_TRUE(SamePixels(m_doc.m_imgFull, Loaded(m_strPath)));
        }
    }
}

TEST_F(EditCommands, AdjustRotationReadsTheFileAsItIsNowSoATurnMayFollow)
{
    Open("orientation/Landscape_1.jpg");
    // The file is swapped while the document shows the old picture. A turn straight away would be
    // refused as changed since it was read; levelling reads the file anew, so the turn that
    // follows is allowed.
    testdata::copyPhoto("orientation/Portrait_1.jpg", m_dir.path(), "picture.jpg");
    const fipImage replacement = Loaded(m_strPath);
    AdjustRotation(2);
    m_doc.OnRotateLeft();
    EXPECT_TRUE(m_host.boxes.empty());
    // The expected picture is the replacement levelled by 2 and then turned by 90, the same order
    // as the commands. The old photo would differ far more than the allowance.
    EXPECT_LT(LookDifference(Loaded(m_strPath), Turned(Turned(replacement, 2), 90)), 2.0);
}

TEST_F(EditCommands, ATurnOfALinkedOriginalWritesThePictureItLeadsTo)
{
    const QString library = m_dir.filePath("library");
    const QString real = testdata::copyPhoto("orientation/Landscape_1.jpg", library, "real.jpg");
    const fipImage before = Loaded(real);
    // The link's target is relative and is resolved from the folder that holds the link, not from
    // the working directory.
    ASSERT_TRUE(QFile::link("library/real.jpg", m_dir.filePath("picture.jpg")));
    m_doc.m_strOriginals = m_dir.path();
    m_doc.m_bSizeToFit = false;
    m_doc.SelectPicture(kindOriginal, "picture.jpg");
    ASSERT_EQ(m_doc.GetState(), stateOriginal);

    m_doc.OnRotateLeft();

    EXPECT_TRUE(m_host.boxes.empty());
    // Replacing the file by its linked name would put a regular file where the link was and leave
    // the library's picture unturned.
    EXPECT_TRUE(QFileInfo(m_dir.filePath("picture.jpg")).isSymLink());
    EXPECT_LT(LookDifference(Loaded(real), Turned(before, 90)), 2.0);
    // Hidden files are listed too, so a leftover temporary file in the library would be noticed.
    EXPECT_EQ(QDir(library).entryList(QDir::Files | QDir::Hidden), QStringList{"real.jpg"});
}

TEST_F(EditCommands, AdjustRotationTurnsTheFileByTheAngleChosenLast)
{
    Open("orientation/Landscape_1.jpg");
    // The expected result is worked out from the file, because each levelling starts there and not
    // from the picture already levelled.
    const fipImage fromFile = Loaded(m_strPath);
    AdjustRotation(4);
    EXPECT_EQ(m_doc.m_nAngle, 4);
    EXPECT_GT(m_doc.m_imgFull.getWidth(), 1800u);  // the canvas grows to keep the corners
    AdjustRotation(-2);
    EXPECT_EQ(m_host.rotateDialogs.back().m_nAngle, 4);  // the dialog starts from the angle in force
    EXPECT_EQ(m_doc.m_nAngle, -2);
    // An exact match with the file turned once by -2 shows that the angles replace each other.
    // Adding them would give 2, and turning the levelled picture again would resample it twice and
    // grow its canvas twice.
    EXPECT_TRUE(SamePixels(m_doc.m_imgFull, Turned(fromFile, -2)));
    // The fitted width is the full width times the factor, rounded to the nearest pixel. The
    // canvas is larger than the photo, so the factor has to be worked out again after levelling.
    EXPECT_EQ(m_doc.m_imgFit.getWidth(), unsigned(m_doc.m_imgFull.getWidth() * m_doc.m_dScale + 0.5));
    EXPECT_LE(m_doc.m_imgFit.getHeight(), 600u);
    EXPECT_EQ(m_host.waitDepth, 0);
}

TEST_F(EditCommands, CancelledAdjustRotationChangesNothing)
{
    Open("orientation/Landscape_1.jpg");
    // A flip that exists just in memory makes a difference from the file that the cancelled
    // command must leave alone.
    m_doc.OnFlipHorizontal();
    const fipImage flipped = m_doc.m_imgFull;
    m_host.ClearRecords();
    // Called directly, with no answer queued, so the dialog is shown and counts as cancelled.
    m_doc.OnAdjustRotation();
    EXPECT_EQ(m_host.rotateDialogs.size(), 1u);
    EXPECT_TRUE(SamePixels(m_doc.m_imgFull, flipped));
    EXPECT_TRUE(m_host.hints.empty());
}

TEST_F(EditCommands, ATurnWritesTheSmallAngleIntoTheFileOnce)
{
    Open("orientation/Landscape_1.jpg");
    AdjustRotation(5);
    const fipImage levelled = m_doc.m_imgFull;
    m_doc.OnRotateLeft();
    // The angle is part of the file's pixels now, so it must no longer be kept as an edit still to
    // be applied.
    EXPECT_EQ(m_doc.m_nAngle, 0);
    // Reading the file again must not level it a second time.
    m_doc.OnSizeToFit();
    Restore();
    // The quarter turn swaps the sides of the levelled picture. Levelling it a second time would
    // grow the canvas again, so matching sizes show that the angle was applied once.
    EXPECT_EQ(m_doc.m_imgFull.getWidth(), levelled.getHeight());
    EXPECT_EQ(m_doc.m_imgFull.getHeight(), levelled.getWidth());
    // Choosing 0 still reads the file again and applies the angle in force, so an angle left over
    // from before the turn would show in the width.
    AdjustRotation(0);
    EXPECT_EQ(m_host.rotateDialogs.back().m_nAngle, 0);
    EXPECT_EQ(m_doc.m_imgFull.getWidth(), levelled.getHeight());
}

TEST_F(EditCommands, AdjustRotationOfARemovedFileIsReportedAndKeepsThePicture)
{
    Open("orientation/Landscape_1.jpg");
    const fipImage full = m_doc.m_imgFull;
    QFile::remove(m_strPath);
    AdjustRotation(2);
    EXPECT_EQ(m_host.boxes.size(), 1u);
    // The angle chosen in the dialog is taken over when the levelling succeeds. Here the document
    // keeps 0, which still describes the picture it shows.
    EXPECT_EQ(m_doc.m_nAngle, 0);
    EXPECT_TRUE(SamePixels(m_doc.m_imgFull, full));
}

TEST_F(EditCommands, TheDocumentHandlesTheEditingCommandsAndResizeAll)
{
    for (int nID : {ID_EDIT_FLIP_HORIZONTAL, ID_EDIT_FLIP_VERTICAL, ID_EDIT_ROTATE_LEFT, ID_EDIT_ROTATE_RIGHT,
                    ID_EDIT_SIZE_TO_FIT, ID_EDIT_TRUE_SIZE, ID_FILE_RESIZE_ALL, ID_EDIT_ADJUST_ROTATION})
        EXPECT_TRUE(m_doc.HandlesCommand(nID)) << nID;
    // HandlesCommand just answers whether a command is known; this one is really sent, and the
    // mode it changes shows that it arrived.
    EXPECT_TRUE(m_doc.OnCmdMsg(ID_EDIT_TRUE_SIZE));
    EXPECT_FALSE(m_doc.m_bSizeToFit);
}

// Such a picture turns on the screen only; the status bar says so once for each picture, and
// shows the turn among the edits the file does not hold.
TEST_F(EditCommands, ATurnOfAHeicOrWebpPictureLeavesItsFileAndSaysOnceACopyCanBeSaved)
{
    // The last pair gives HEIC contents a .jpg name: the file's contents decide how it is turned,
    // not its extension.
    for (const auto& [fixture, name] : {std::pair{"rotated.heic", "IMG_1.HEIC"}, {"exif6.webp", "web.webp"},
                                        {"lossless.webp", "drawn.WEBP"}, {"plain.heic", "IMG_2.jpg"}}) {
        SCOPED_TRACE(name);
        OpenFixture(fixture, name);
        const QByteArray before = Contents(m_strPath);
        // A right turn is clockwise, which is negative here.
        const fipImage expected = Turned(m_doc.m_imgFull, -90.0);

        m_doc.OnRotateRight();
        EXPECT_EQ(Contents(m_strPath), before);
        EXPECT_TRUE(SamePixels(m_doc.m_imgFull, expected));  // turned on the screen only
        EXPECT_EQ(m_host.posted, std::vector<int>{ID_REFRESH_FOLDER_BAR});  // its sides swapped there
        EXPECT_TRUE(m_host.boxes.empty());
        ASSERT_EQ(m_host.statusMessages.size(), 1);
        EXPECT_EQ(m_host.statusMessages[0], QString(name) + ": turned on the screen only, not in the file. "
                                                            "Crop/Save Picture saves a turned copy.");
        EXPECT_EQ(PendingEditsText(m_doc.m_nTurns, m_doc.m_nFlips, m_doc.m_nAngle), "Turned right");

        // Together with the first turn this makes four quarter turns, a full circle, so the count
        // comes back to 0 and no turn is pending.
        for (int i = 0; i < 3; ++i)
            m_doc.OnRotateRight();
        EXPECT_TRUE(m_host.boxes.empty());
        EXPECT_EQ(m_host.statusMessages.size(), 1) << "said once for the picture";
        EXPECT_EQ(m_doc.m_nTurns, 0);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);  // nothing written beside it
        // Makes room for the next fixture, whose check expects a single file in the folder.
        QFile::remove(m_strPath);
    }
}

TEST_F(EditCommands, AJpegNamedAsAHeicIsTurnedAsAJpeg)
{
    // The reverse of the case above: a JPEG under a HEIC name, which can be turned in its file and
    // must not be treated as one turned on the screen only.
    m_strPath = testdata::copyPhoto("orientation/Landscape_0.jpg", m_dir.path(), "IMG_3.heic");
    const fipImage original = Loaded(m_strPath);
    m_doc.m_strOriginals = m_dir.path();
    m_doc.m_rcView = CRect(0, 0, 900, 600);
    m_doc.SelectPicture(kindOriginal, "IMG_3.heic");
    ASSERT_EQ(m_doc.GetState(), stateOriginal);
    m_doc.WaitForFullPicture();

    m_doc.OnRotateRight();
    EXPECT_TRUE(m_host.boxes.empty());
    // These are the first bytes of a JPEG, so the file kept its format and was not rewritten to
    // suit its name.
    EXPECT_TRUE(Contents(m_strPath).startsWith("\xFF\xD8\xFF"));
    const fipImage turned = Loaded(m_strPath);
    ASSERT_EQ(turned.getWidth(), 1200u);
    EXPECT_LT(LookDifference(turned, Turned(original, -90.0)), 2.0);
}

// The turn of such a picture lives only in the document: levelling, which reads the file
// again, and flips keep it, and a copy saved afterwards is turned.
TEST_F(EditCommands, LevellingAndFlipsKeepATurnOnTheScreenOnly)
{
    OpenFixture("rotated.heic", "IMG_1.HEIC");
    // The sides tell the steps apart: 48 x 64 as read, 64 x 48 after the turn, and a little more
    // than that each way once levelling has grown the canvas.
    ASSERT_EQ(m_doc.GetPictureSize(true), QSize(48, 64));
    m_doc.OnRotateRight();
    AdjustRotation(1);
    const QSize levelled = m_doc.GetPictureSize(true);
    EXPECT_GT(levelled.width(), levelled.height()) << "still turned";
    // Wider than 64 means that the canvas grew from the turned picture. Levelling the file as read
    // would have given a picture taller than wide.
    EXPECT_GT(levelled.width(), 64);
    EXPECT_EQ(PendingEditsText(m_doc.m_nTurns, m_doc.m_nFlips, m_doc.m_nAngle), "Turned right, levelled 1 degree left");

    m_doc.OnFlipHorizontal();
    EXPECT_EQ(m_doc.GetPictureSize(true), levelled);
    EXPECT_EQ(PendingEditsText(m_doc.m_nTurns, m_doc.m_nFlips, m_doc.m_nAngle),
              "Turned right, flipped, levelled 1 degree left");

    const QString copy = m_dir.filePath("copy.jpg");
    m_host.AnswerSave(copy, kindProcessed, false, false);
    m_doc.OnCropSave();
    const fipImage saved = Loaded(copy);
    // No crop is set, so the saved copy is the whole picture and has the size on the screen. A
    // copy made from the file alone would be 48 x 64.
    EXPECT_EQ(QSize(int(saved.getWidth()), int(saved.getHeight())), levelled);
}

// A quarter turn swaps the picture's sides and levelling grows its canvas: a crop rectangle
// set before frames nothing of what it did and goes at once, so a save straight after (before
// any repaint) writes the whole picture; in Size to Fit the picture is fitted into the view
// again, and the folder bar shows the new size.
TEST_F(EditCommands, TurnsAndLevellingDropTheCropRefitAndRefreshTheFolderBar)
{
    // The last command is the same call as the first, but it runs on a WebP picture, whose file is
    // not rewritten, so the turn stays in memory.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"left", [this] { m_doc.OnRotateLeft(); }},
        {"right", [this] { m_doc.OnRotateRight(); }},
        {"levelled", [this] { AdjustRotation(3); }},
        {"on the screen only", [this] { m_doc.OnRotateLeft(); }},
    };
    for (const auto& [what, command] : commands) {
        SCOPED_TRACE(what);
        if (QString(what) == "on the screen only")
            OpenFixture("lossless.webp", "picture.webp");
        else
            Open("orientation/Landscape_1.jpg");
        m_doc.m_rcCrop = CRect(100, 50, 500, 250);
        command();
        EXPECT_TRUE(m_doc.m_rcCrop.IsRectEmpty());
        const QSize full = m_doc.GetPictureSize(true);
        const QSize fitted = m_doc.GetPictureSize(false);
        EXPECT_TRUE(fitted.width() <= 900 && fitted.height() <= 600) << fitted.width() << " x " << fitted.height();
        // The picture must also fill the view in one direction, not merely fit into it. The small
        // WebP picture is the exception: it is not enlarged, so its fitted size equals its full
        // size.
        EXPECT_TRUE(fitted.width() == 900 || fitted.height() == 600 || fitted == full);
        EXPECT_TRUE(m_doc.GetCaption().startsWith(QString("%1 X %2  ").arg(full.width()).arg(full.height())));
        // Searches the posted commands instead of comparing the whole list, so other commands
        // posted along with the refresh do no harm.
        EXPECT_NE(std::find(m_host.posted.begin(), m_host.posted.end(), ID_REFRESH_FOLDER_BAR), m_host.posted.end());

        const QString copy = m_dir.filePath("copy.jpg");
        m_host.AnswerSave(copy, kindProcessed, false, false);
        // Nothing is repainted or settled between the turn and this save. If the old rectangle
        // were still set, the copy would be a cut-out and not the full size.
        m_doc.OnCropSave();
        const fipImage saved = Loaded(copy);
        EXPECT_EQ(QSize(int(saved.getWidth()), int(saved.getHeight())), full);
        // Removes the copy so that the next case cannot measure it if its own save writes nothing,
        // and the picture so that the next one can take its place.
        QFile::remove(copy);
        QFile::remove(m_strPath);
    }
}

TEST_F(EditCommands, ATurnedPngOrTiffIsRewrittenInItsOwnFormatAsTheScreenShowsIt)
{
    // The signatures are the first bytes of a PNG and of a little-endian TIFF. The third case is a
    // PNG named .jpg, which must stay a PNG.
    for (const auto& [fixture, name, signature] : {std::tuple{"exif6.png", "scan.png", "\x89PNG"}, {"rgb.tif", "scan.TIF", "II*"},
                                                   {"exif6.png", "transfer.jpg", "\x89PNG"}}) {
        SCOPED_TRACE(name);
        OpenFixture(fixture, name);
        const fipImage expected = Turned(m_doc.m_imgFull, -90.0);

        m_doc.OnRotateRight();
        EXPECT_TRUE(m_host.boxes.empty());
        EXPECT_TRUE(Contents(m_strPath).startsWith(signature));
        // Exact equality can be asked for because these files are rewritten without loss, unlike
        // the JPEGs, which are compared by look.
        EXPECT_TRUE(SamePixels(Loaded(m_strPath), expected));  // upright, turned, pixel for pixel
        EXPECT_TRUE(SamePixels(m_doc.m_imgFull, expected));
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QFile::remove(m_strPath);
    }
}

TEST_F(EditCommands, ALevelledAndFlippedPngIsTurnedWithItsEditsAndKeepsItsTransparency)
{
    OpenFixture("alpha.png", "logo.png");
    // Levelled, then flipped, and both are still pending when the turn comes. The turn writes all
    // three into the file, so the angle and the flips are counted from zero again afterwards.
    AdjustRotation(4);
    m_doc.OnFlipVertical();
    m_doc.OnRotateLeft();

    EXPECT_TRUE(m_host.boxes.empty());
    EXPECT_EQ(m_doc.m_nAngle, 0);
    EXPECT_EQ(m_doc.m_nFlips, 0);
    const fipImage reread = Loaded(m_strPath);
    EXPECT_EQ(reread.getWidth(), m_doc.m_imgFull.getWidth());
    EXPECT_EQ(reread.getHeight(), m_doc.m_imgFull.getHeight());
    // Resampled by Qt rather than the image library, so edges differ a little (about 6 on this
    // small picture); levelled the other way it would differ by about 28.
    EXPECT_LT(LookDifference(reread, m_doc.m_imgFull), 12.0);
    QImage stored;
    // Reads the stored picture as a QImage, which shows whether the file itself still has its
    // alpha channel, whatever the document's own picture looks like.
    ASSERT_TRUE(ReadStoredPicture(Contents(m_strPath), PictureFormat::png, stored));
    EXPECT_TRUE(stored.hasAlphaChannel());
}

TEST_F(EditCommands, APngOrTiffThatCannotBeRewrittenWithoutLossIsLeftAsItWasAndSaysWhy)
{
    // The last entry is a part of the reason, so the test does not depend on the whole sentence.
    for (const auto& [fixture, name, cause] : {std::tuple{"cmyk.tif", "print.tif", "such as CMYK"},
                                               {"pages.tif", "fax.tiff", "holds 2 pictures"}}) {
        SCOPED_TRACE(name);
        OpenFixture(fixture, name);
        const QByteArray before = Contents(m_strPath);
        const fipImage shown = m_doc.m_imgFull;

        m_doc.OnRotateRight();
        EXPECT_EQ(Contents(m_strPath), before);
        // Unlike a HEIC or WebP picture, which is turned on the screen when its file is not
        // written, this one is not turned there either.
        EXPECT_TRUE(SamePixels(m_doc.m_imgFull, shown));
        ASSERT_EQ(m_host.boxes.size(), 1u);
        EXPECT_TRUE(m_host.boxes[0].text.startsWith("Sorry - Cannot save the turned picture to " + m_strPath));
        EXPECT_TRUE(m_host.boxes[0].text.contains(cause));
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QFile::remove(m_strPath);
    }
}

TEST_F(EditCommands, ATurnedFileKeepsItsTagsCommentAndAccessList)
{
    // An access list naming one more user, to show that permissions beyond the ordinary mode bits
    // survive the turn.
    const QByteArray acl = extattr::AclReadableBy(4321);
    for (const bool bPng : {false, true}) {
        SCOPED_TRACE(bPng ? "PNG" : "JPEG");
        if (bPng)
            OpenFixture("exif6.png", "scan.png");
        else
            Open("orientation/Landscape_1.jpg");
        REQUIRE_USER_ATTRIBUTES(m_strPath);
        // Extended attributes belong to the file and not to its name. A new file put in the old
        // one's place has none of them unless they are carried over.
        ASSERT_TRUE(extattr::Set(m_strPath, "user.xdg.tags", "family"));
        ASSERT_TRUE(extattr::Set(m_strPath, "user.xdg.comment", "At the lake"));
        ASSERT_TRUE(extattr::Set(m_strPath, "system.posix_acl_access", acl));
        const QByteArray before = Contents(m_strPath);

        m_doc.OnRotateLeft();

        EXPECT_TRUE(m_host.boxes.empty());
        // Proves that the file really was rewritten; on an untouched file the attribute checks
        // below would pass without showing anything.
        EXPECT_NE(Contents(m_strPath), before);
        EXPECT_EQ(extattr::Get(m_strPath, "user.xdg.tags"), "family");
        EXPECT_EQ(extattr::Get(m_strPath, "user.xdg.comment"), "At the lake");
        EXPECT_EQ(extattr::Get(m_strPath, "system.posix_acl_access"), acl);
        QFile::remove(m_strPath);
    }
}

TEST_F(EditCommands, AFileWithSeveralNamesIsNotTurnedAndSaysWhy)
{
    Open("orientation/Landscape_1.jpg");
    const QString other = m_dir.filePath("album.jpg");
    // Gives the same file a second name. Replacing the file under one name would leave the other
    // with the unturned picture, which is why the turn is refused.
    ASSERT_EQ(::link(QFile::encodeName(m_strPath).constData(), QFile::encodeName(other).constData()), 0);
    const QByteArray before = Contents(m_strPath);
    const fipImage shown = m_doc.m_imgFull;

    m_doc.OnRotateRight();

    ASSERT_EQ(m_host.boxes.size(), 1u);
    EXPECT_TRUE(m_host.boxes[0].text.endsWith(m_strPath + ": The file has 2 names (hard links); a turn would give the "
                                                          "turned picture to this name only."))
        << qPrintable(m_host.boxes[0].text);
    EXPECT_EQ(Contents(m_strPath), before);
    // Both names still lead to the same bytes, so they were not split into two files.
    EXPECT_EQ(Contents(other), before);
    EXPECT_TRUE(SamePixels(m_doc.m_imgFull, shown));
}

// The lossless WebP fixture (64 x 48) as both frames of an animation, laid out as animated
// WebP files are: an extended header with the animation flag, the animation chunk, then a frame
// chunk around each picture.
QByteArray AnimatedWebp()
{
    // Writes a number lowest byte first in as many bytes as asked: 100 in three bytes is 0x64, 0,
    // 0.
    const auto little = [](quint32 value, int nBytes) {
        QByteArray bytes;
        for (int i = 0; i < nBytes; ++i)
            bytes += char(value >> (8 * i));
        return bytes;
    };
    // A chunk is its four-letter type, the size of its data and the data, padded to an even
    // length. The size leaves the padding out.
    const auto chunk = [&](const char* type, const QByteArray& data) {
        return QByteArray(type, 4) + little(quint32(data.size()), 4) + data + QByteArray(data.size() % 2, '\0');
    };
    // Skips the fixture's own 12-byte file header (RIFF, size, WEBP), leaving its picture chunks
    // to be wrapped into frames.
    const QByteArray picture = Contents(QStringLiteral(VELLUMO_FIXTURES "/formats/lossless.webp")).mid(12);
    // The frame header, in order: x and y offset, width and height each less one (63 and 47 for 64
    // x 48), a duration of 100 ms and a byte of flags. A wrong byte count in any of these fields
    // would shift the picture behind them.
    const QByteArray frame = little(0, 3) + little(0, 3) + little(63, 3) + little(47, 3) + little(100, 3) + '\0' + picture;
    // The 0x02 is the animation flag, followed by three reserved bytes and the canvas size, again
    // less one. The same frame is added twice, since a single one would not make a moving picture.
    const QByteArray body = "WEBP" + chunk("VP8X", '\x02' + little(0, 3) + little(63, 3) + little(47, 3)) +
                            chunk("ANIM", QByteArray(6, '\0')) + chunk("ANMF", frame) + chunk("ANMF", frame);
    // The size after RIFF counts the body from WEBP onwards, without the eight bytes in front of
    // it.
    return "RIFF" + little(quint32(body.size()), 4) + body;
}

// Only an animation's first picture is shown; a turn, on the screen or of the file, would be
// that picture alone.
TEST_F(EditCommands, AnAnimatedPictureIsNotTurnedAndItsFileStaysAsItWas)
{
    const struct {
        const char* name;
        QByteArray contents;
        const char* kind;
    } cases[] = {
        {"moving.png", pngchunks::Animated(Contents(QStringLiteral(VELLUMO_FIXTURES "/formats/alpha.png")), 2000), "PNG"},
        {"moving.webp", AnimatedWebp(), "WebP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_strPath = m_dir.filePath(c.name);
        ASSERT_TRUE(WriteContents(m_strPath, c.contents));
        m_doc.m_strOriginals = m_dir.path();
        m_doc.SelectPicture(kindOriginal, c.name);
        m_doc.WaitForFullPicture();
        ASSERT_EQ(m_doc.GetState(), stateOriginal);
        const fipImage shown = m_doc.m_imgFull;
        m_host.ClearRecords();

        m_doc.OnRotateLeft();

        ASSERT_EQ(m_host.boxes.size(), 1u);
        EXPECT_TRUE(m_host.boxes[0].text.endsWith(m_strPath + ": The file is an animated " + c.kind +
                                                  "; a turn would keep only its first picture."))
            << qPrintable(m_host.boxes[0].text);
        EXPECT_EQ(Contents(m_strPath), c.contents);
        EXPECT_TRUE(SamePixels(m_doc.m_imgFull, shown));
        // A still WebP would have been turned on the screen and counted here. For an animation
        // that is refused as well, so no turn is pending.
        EXPECT_EQ(m_doc.m_nTurns, 0);
    }
}
