// SPDX-License-Identifier: GPL-3.0-or-later
// Resize All on a folder of real photos, with a host that plays the picture tree's part.
#include "support/Settle.h"
#include "support/FileContents.h"
#include "support/MadePictures.h"
#include "support/FakeHost.h"
#include "support/PictureCompare.h"
#include "support/PoolSize.h"
#include "support/ScopedMount.h"
#include "support/TestData.h"
#include "core/FittedPicture.h"
#include "core/Paths.h"
#include "core/PictureIO.h"
#include "core/TrimletDoc.h"
#include "framework/CommandIds.h"
#include "framework/StringTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

// The tree's part: selecting an Originals picture makes the document load it.
class TreeHost : public FakeHost {
public:
    // The callback keeps doc by reference, so nothing may select a picture through this host once
    // doc is gone.
    void PlayTree(CTrimletDoc& doc)
    {
        onSelectOriginal = [&doc](const QString& name) { doc.SelectPicture(kindOriginal, name); };
    }
};

// The size LoadPicture gives for the file. A file that cannot be read gives the default QSize, -1
// x -1, which equals none of the expected sizes, so a missing or broken copy fails the comparison.
QSize SizeOf(const QString& path)
{
    fipImage img;
    return LoadPicture(img, path) ? QSize(int(img.getWidth()), int(img.getHeight())) : QSize();
}

// Gives a test its own temporary folders and a document wired to a host whose answers are scripted
// beforehand and whose records are read afterwards. A test fills the Originals folder, calls Run,
// then compares the files on disk with what the host was told.
class ResizeAll : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on paths of a
        // folder that was not made.
        ASSERT_TRUE(m_dir.isValid());
        m_strOriginals = m_dir.filePath("Originals");
        // Processed lies inside Originals, so the batch must not take its own copies for
        // originals. The folder is not made here: some tests check that a refused or cancelled
        // batch leaves it missing.
        m_strProcessed = m_dir.filePath("Originals/Processed");
        QDir().mkpath(m_strOriginals);
        m_doc.m_strOriginals = m_strOriginals;
        m_doc.m_strProcessed = m_strProcessed;
        // Made while the folder is still empty. The pictures are added later by the tests, so the
        // batch has to find files that came after this list.
        m_doc.m_pList = std::make_unique<CPictureList>(m_strOriginals);
        // The box the copies are fitted to: an 1800 x 1200 photo becomes 600 x 400.
        m_doc.m_rcPixelBox = CRect(0, 0, 600, 400);
        // The window's area, which limits how large a picture is displayed. It differs from the
        // pixel box so that the two limits cannot be confused.
        m_doc.m_rcView = CRect(0, 0, 900, 600);
        m_host.PlayTree(m_doc);
    }

    // Copies a photo into the Originals folder under a new name.
    void AddOriginal(const QString& photo, const QString& name) { testdata::copyPhoto(photo, m_strOriginals, name); }

    QString Original(const QString& name) const { return m_strOriginals + "/" + name; }
    // Follows the current m_strProcessed. A test that sends the copies elsewhere must change this
    // member and the document's together, or it would look in the old folder.
    QString Copy(const QString& name) const { return m_strProcessed + "/" + name; }

    // Puts a file where a copy would go. The bytes are mostly plain text, so a kept file is
    // recognised by its contents and a replaced one by having a picture's size. The file is closed
    // on return, before the batch can meet it.
    void WriteCopy(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(m_strProcessed);
        QFile file(Copy(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Runs the batch, pressing OK in its dialog with the given choice.
    void Run(bool bAskOverwrite)
    {
        // The answer must be queued before OnResizeAll, which asks for it while it runs. If the
        // batch is refused before its dialog, the answer stays unused.
        m_host.bulkAnswers.push_back([bAskOverwrite](BulkDialogFields& fields) {
            fields.m_bAskOverwrite = bAskOverwrite;
            return true;
        });
        // The batch is over when this returns, so tests can check files and records at once. Only
        // the loading of the last picture may still need settling.
        m_doc.OnResizeAll();
    }

    // The pictures whose copies were reported written, in order.
    std::vector<QString> ProcessedHints() const
    {
        // The names are those of the written copies, which can differ from the originals' names in
        // case. A hint without a name becomes an empty string, so it shows up as a mismatch
        // instead of being lost.
        std::vector<QString> names;
        for (const FakeHost::Hint& hint : m_host.hints)
            if (hint.nHint == hintAddOwnCopy)
                names.push_back(hint.object.value_or(QString()));
        return names;
    }

    // The texts of the message boxes shown, the summary at the end included.
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const FakeHost::Box& box : m_host.boxes)
            texts << box.text;
        return texts;
    }

    // Builds the expected summary. The unreadable count is taken from the list, so number and
    // names agree: two names give "Could not be read: 2" followed by two indented lines. Shortened
    // lists and copies with clashing names are not covered; the tests for those spell out the text
    // themselves.
    static QString Summary(const QString& first, int nWritten, int nSkipped, const QStringList& unreadable = {})
    {
        QString text = QStringLiteral("%1\n\nCopies written: %2\nSkipped: %3\nCould not be read: %4")
                           .arg(first).arg(nWritten).arg(nSkipped).arg(unreadable.size());
        for (const QString& name : unreadable)
            text += "\n    " + name;
        return text;
    }

    // The copies in the Processed folder by name, and nothing else there.
    std::map<QString, QByteArray> Copies() const
    {
        std::map<QString, QByteArray> copies;
        // Hidden files are listed too, so a temporary file left behind under a dot name would make
        // a comparison of the copies fail.
        for (const QString& name : QDir(m_strProcessed).entryList(QDir::Files | QDir::Hidden))
            copies[name] = Contents(Copy(name));
        return copies;
    }

    // Declared first and so destroyed last: the folder is removed after the document and the host
    // are gone.
    QTemporaryDir m_dir;
    QString m_strOriginals;
    QString m_strProcessed;
    TreeHost m_host;
    // Must come after m_host, which it is constructed with. Members are destroyed in reverse
    // order, so the document goes before its host.
    CTrimletDoc m_doc{m_host};
};

}  // namespace

// The box is turned so that its long side lies along the picture's long side, then the smaller of
// the two ratios scales the picture, but never above 1. For 1600 x 1200 the ratios are 600 / 1600
// = 0.375 and 400 / 1200 = 0.333, and 1600 x 0.333 gives 533 x 400. For 2000 x 3000 the box
// becomes 400 x 600; unturned it would give only 267 x 400.
TEST(FittedSize, FollowsTheBoxTurnedToThePicture)
{
    struct Case {
        QSize picture;
        CRect box;
        QSize fitted;
    };
    const Case cases[] = {
        {{3000, 2000}, {0, 0, 600, 400}, {600, 400}},
        {{2000, 3000}, {0, 0, 600, 400}, {400, 600}},
        {{1600, 1200}, {0, 0, 600, 400}, {533, 400}},
        {{1000, 1000}, {0, 0, 600, 400}, {400, 400}},  // a square counts as upright
        {{500, 300}, {0, 0, 600, 400}, {500, 300}},    // never enlarged
        {{600, 400}, {0, 0, 600, 400}, {600, 400}},
        {{3000, 2000}, {0, 0, 400, 600}, {600, 400}},  // a portrait box fits the same
        {{4032, 3024}, {0, 0, 600, 400}, {533, 400}},
        {{3000, 2000}, {0, 0, 0, 400}, {3000, 2000}},  // a box side of 0 scales nothing
        {{3000, 2000}, {0, 0, -600, -400}, {3000, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.picture.width()).arg(c.picture.height()).toStdString());
        EXPECT_EQ(FittedSize(c.picture, c.box), c.fitted);
    }
}

// The fitted load is measured against the slow way to the same result: load the whole picture,
// then scale it. Size, orientation and look must agree, whatever shortcut the fitted load takes
// while decoding.
TEST(LoadPictureFitted, GivesTheSizeAndLookOfAFitOfTheFullPicture)
{
    const char* const photos[] = {
        "orientation/Landscape_1.jpg",              // 1800 x 1200
        "orientation/Landscape_6.jpg",              // stored turned, Exif orientation 6
        "orientation/Portrait_8.jpg",               // stored turned, Exif orientation 8
        "camera-samples/hdr/canon_hdr_NO.jpg",      // 2048 x 1536 stored, orientation 6
        "camera-samples/tests/30-type_error.jpg",   // 3872 x 2403
        "camera-samples/tests/67-0_length_string.jpg",  // 4032 x 2012, a phone's wide picture
        "orientation/Portrait_1.jpg",               // 1200 x 1800, upright
        "camera-samples/Canon_PowerShot_S40.jpg",   // 480 x 360, fits already
    };
    // The narrow second box makes the other side decide the scale. Even the 480 x 360 photo
    // shrinks in it: turned, the box is 1000 x 333, and 333 / 360 = 0.925 gives 444 x 333.
    for (const CRect& box : {CRect(0, 0, 600, 400), CRect(0, 0, 333, 1000)}) {
        for (const char* photo : photos) {
            SCOPED_TRACE(photo);
            fipImage full;
            ASSERT_TRUE(LoadPicture(full, testdata::photo(photo)));
            // Taken before full is scaled in place further down, as both the expected size and the
            // check on read need the original size.
            const QSize fullSize(int(full.getWidth()), int(full.getHeight()));
            const QSize expected = FittedSize(fullSize, box);
            fipImage fitted;
            fipImage read;
            // The last argument receives the picture as it was decoded, before the final scaling.
            // It may already be smaller than the picture in the file, which is why its full size
            // is asked for separately.
            ASSERT_TRUE(LoadPictureFitted(fitted, testdata::photo(photo), box, &read));
            EXPECT_EQ(QSize(int(fitted.getWidth()), int(fitted.getHeight())), expected);
            // The picture as decoded: upright, at least the fitted size, knowing its full size.
            EXPECT_EQ(FullPictureSize(read), fullSize);
            EXPECT_GE(read.getWidth(), fitted.getWidth());
            EXPECT_GE(read.getHeight(), fitted.getHeight());
            full.rescale(unsigned(expected.width()), unsigned(expected.height()), FILTER_CATMULLROM);
            // A small difference is allowed, since a picture decoded at a reduced size and then
            // scaled does not match pixel for pixel one scaled from full size.
            EXPECT_LT(picturecompare::LookDifference(fitted, full), 2.0);
        }
    }
    // A failed load must also leave the image invalid, so that a caller who looks at the image
    // instead of the result is not misled.
    fipImage img;
    EXPECT_FALSE(LoadPictureFitted(img, testdata::photo("codec/monkey12.jpg"), CRect(0, 0, 600, 400)));
    EXPECT_FALSE(img.isValid());
}

// One plain run checked from end to end: dialog, copies, originals, reports to the host and the
// state left in the document. The camera picture shows the scaling: 600 / 2560 = 0.234, and 1600 x
// 0.234 gives 375.
TEST_F(ResizeAll, WritesAFittedCopyOfEveryPictureAndLeavesTheOriginals)
{
    // Names chosen so the list order is the order below.
    const std::map<QString, QSize> expected = {
        {"a_landscape.jpg", {600, 400}},  // 1800 x 1200
        {"b_portrait.jpg", {400, 600}},   // stored 1800 x 1200, Exif says turn it upright
        {"c_small.jpg", {480, 360}},      // already fits: written at its own size
        {"d_camera.jpg", {600, 375}},     // 2560 x 1600
    };
    AddOriginal("orientation/Landscape_1.jpg", "a_landscape.jpg");
    AddOriginal("orientation/Portrait_6.jpg", "b_portrait.jpg");
    AddOriginal("camera-samples/Canon_PowerShot_S40.jpg", "c_small.jpg");
    AddOriginal("camera-samples/tests/33-type_error.jpg", "d_camera.jpg");
    // The bytes are kept, not just the sizes, so that even a rewrite of an original at the same
    // size would be noticed.
    std::map<QString, QByteArray> before;
    for (const auto& [name, size] : expected)
        before[name] = Contents(Original(name));
    // At true size with a crop rectangle: the mode is kept, the crop is dropped.
    m_doc.m_bSizeToFit = false;
    m_doc.m_rcCrop = CRect(10, 10, 110, 60);

    Run(true);

    ASSERT_EQ(m_host.bulkDialogs.size(), 1u);
    EXPECT_EQ(m_host.bulkDialogs[0].m_nImages, 4);
    EXPECT_EQ(BoxTexts(), QStringList{Summary("Resize All is done.", 4, 0)});
    for (const auto& [name, size] : expected) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(SizeOf(Copy(name)), size);
        EXPECT_EQ(Contents(Original(name)), before[name]);
    }
    const std::vector<QString> names = {"a_landscape.jpg", "b_portrait.jpg", "c_small.jpg", "d_camera.jpg"};
    EXPECT_EQ(ProcessedHints(), names);
    // One report per finished picture as done and total, then 0, 0 to close the progress display.
    EXPECT_EQ(m_host.progress, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {0, 0}}));
    EXPECT_EQ(m_host.log.count("batch begin"), 1);
    EXPECT_EQ(m_host.log.count("batch end"), 1);
    // Zero means that the waits begun during the batch were ended as well.
    EXPECT_EQ(m_host.waitDepth, 0);
    // The batch ends on the last picture, loaded whole, in the mode the user had.
    EXPECT_FALSE(m_doc.m_bSizeToFit);
    EXPECT_EQ(m_doc.m_pBatch, nullptr);
    EXPECT_TRUE(m_doc.m_rcCrop.IsRectEmpty());
    // The last picture may still be loading when the batch returns. Without settling, the path,
    // state and size below could be read too early.
    SettleSelection(m_doc);
    EXPECT_EQ(m_host.selectedOriginals.back(), "d_camera.jpg");
    EXPECT_EQ(m_doc.m_strPicturePath, Original("d_camera.jpg"));
    EXPECT_EQ(m_doc.GetState(), stateOriginal);
    // The full size of the original, not the 600 x 375 of the copy.
    EXPECT_EQ(m_doc.GetPictureSize(true), QSize(2560, 1600));
}

TEST_F(ResizeAll, CopiesShowTheirOriginalsUpright)
{
    AddOriginal("orientation/Portrait_6.jpg", "portrait.jpg");
    Run(false);

    fipImage original;
    fipImage copy;
    ASSERT_TRUE(LoadPicture(original, Original("portrait.jpg")));
    ASSERT_TRUE(LoadPicture(copy, Copy("portrait.jpg")));
    ASSERT_EQ(copy.getWidth(), 400u);
    ASSERT_EQ(copy.getHeight(), 600u);
    // The mirrored copy proves that the measure can tell a wrong orientation from a right one.
    // With a difference of 2 for the copy, the mirrored one must be above 6.
    fipImage mirrored(copy);
    mirrored.flipHorizontal();
    const double difference = picturecompare::LookDifference(copy, original);
    // Scaling and saving as JPEG change the pixels a little, so the copy can only be close to its
    // original.
    EXPECT_LT(difference, 4.0);
    EXPECT_LT(difference * 3, picturecompare::LookDifference(mirrored, original));
}

TEST_F(ResizeAll, ShowsEachPictureAsTheBatchReadItWithoutReadingItAgain)
{
    // One worker, so that the window shows pictures while the later ones are still at work.
    const PoolSize pool(1);
    std::map<QString, QSize> fullSizes;
    for (const char* name : {"a.jpg", "c.jpg", "e.jpg"})
        AddOriginal("orientation/Landscape_6.jpg", name);  // stored turned
    for (const char* name : {"b.jpg", "d.jpg", "f.jpg"})
        AddOriginal("camera-samples/tests/30-type_error.jpg", name);
    // Read before the batch, because the originals are overwritten as soon as the batch shows
    // them.
    for (const QString& name : QDir(m_strOriginals).entryList(QDir::Files))
        fullSizes[name] = SizeOf(Original(name));
    struct Shown {
        QString name;
        PictureState nState;
        QSize full;
        QSize display;
    };
    std::vector<Shown> shown;
    m_host.onSelectOriginal = [&](const QString& name) {
        // m_pBatch is set only while the batch runs, so a selection made outside it leaves the
        // file as it is.
        const bool bInBatch = m_doc.m_pBatch != nullptr;
        if (bInBatch) {
            // The file holds no picture any more: only the batch's own read can show it.
            QFile file(Original(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("no picture");
        }
        m_doc.SelectPicture(kindOriginal, name);
        // Recorded right after SelectPicture, without settling: the picture must already be there,
        // not on its way from a load.
        if (bInBatch)
            shown.push_back({name, m_doc.GetState(), m_doc.GetPictureSize(true), m_doc.GetPictureSize(false)});
    };
    Run(false);

    // Without at least one picture shown, the loop below would pass without checking anything.
    ASSERT_FALSE(shown.empty());
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.name.toStdString());
        EXPECT_EQ(s.nState, stateOriginal);
        // The batch may hold a reduced picture, yet the document must report the size of the
        // picture in the file.
        EXPECT_EQ(s.full, fullSizes.at(s.name));
        EXPECT_FALSE(s.display.isEmpty());
        EXPECT_LE(s.display.width(), m_doc.m_rcView.Width());
        EXPECT_LE(s.display.height(), m_doc.m_rcView.Height());
    }
    // The copy of the last picture must still be right although originals were emptied during the
    // run. 3872 x 2403 fits the box as 600 x 372.
    EXPECT_EQ(SizeOf(Copy("f.jpg")), FittedSize(fullSizes.at("f.jpg"), m_doc.m_rcPixelBox));
}

// The number of workers may change the order in which pictures are finished, but not what is
// written. The mix of sizes and orientations makes the jobs differ in length.
TEST_F(ResizeAll, CopiesEqualThoseOfOneWorkerByteForByte)
{
    const char* const photos[] = {
        "orientation/Landscape_1.jpg",        "orientation/Portrait_6.jpg",
        "camera-samples/Canon_PowerShot_S40.jpg", "camera-samples/tests/33-type_error.jpg",
        "camera-samples/tests/30-type_error.jpg", "orientation/Landscape_8.jpg",
    };
    for (int i = 0; i < int(std::size(photos)); ++i)
        AddOriginal(photos[i], QStringLiteral("p%1.jpg").arg(i));
    std::map<QString, QByteArray> oneWorker;
    {
        PoolSize pool(1);
        Run(false);
        // Kept in memory, since Copies reads whatever folder m_strProcessed names at the moment.
        oneWorker = Copies();
    }
    // Rules out that two empty runs are found equal below.
    ASSERT_EQ(oneWorker.size(), std::size(photos));
    // Both paths move together, to a folder that does not exist yet, so the second run replaces
    // nothing.
    m_doc.m_strProcessed = m_strProcessed = m_dir.filePath("Parallel");
    {
        PoolSize pool(4);
        Run(false);
    }
    EXPECT_EQ(Copies(), oneWorker);
}

// c.jpg has no copy yet, so five pictures raise four questions. The answers No, Yes, Yes, No keep
// a and e and replace b and d; with the new c that makes three written and two skipped.
TEST_F(ResizeAll, AsksInOrderBeforeReplacingACopyAndKeepsItOnNo)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        AddOriginal("orientation/Landscape_1.jpg", name);
    for (const char* name : {"a.jpg", "b.jpg", "d.jpg", "e.jpg"})
        WriteCopy(name, QByteArray("old copy ") + name);
    // Each question shows over the picture it is about.
    QStringList shownAtQuestions;
    for (int nAnswer : {IDNO, IDYES, IDYES, IDNO})
        m_host.boxAnswers.push_back([this, nAnswer, &shownAtQuestions](const QString&, unsigned) {
            // Noted while the question is open, because the document moves on to other pictures
            // afterwards.
            shownAtQuestions << GetNamePart(m_doc.m_strPicturePath);
            return nAnswer;
        });

    Run(true);

    // The fifth box is the summary and is checked on its own below.
    const QStringList questions = BoxTexts().mid(0, 4);
    EXPECT_EQ(questions, (QStringList{"File exists: a.jpg\nDo you want to replace it?", "File exists: b.jpg\nDo you want to replace it?",
                                      "File exists: d.jpg\nDo you want to replace it?", "File exists: e.jpg\nDo you want to replace it?"}));
    // The mask removes icon and default-button flags, leaving the kind of buttons to compare.
    EXPECT_EQ(m_host.boxes[0].nType & MB_TYPEMASK, unsigned(MB_YESNO));
    EXPECT_EQ(shownAtQuestions, (QStringList{"a.jpg", "b.jpg", "d.jpg", "e.jpg"}));
    EXPECT_EQ(BoxTexts().value(4), Summary("Resize All is done.", 3, 2));
    EXPECT_EQ(Contents(Copy("a.jpg")), "old copy a.jpg");
    EXPECT_EQ(Contents(Copy("e.jpg")), "old copy e.jpg");
    for (const char* name : {"b.jpg", "c.jpg", "d.jpg"})
        EXPECT_EQ(SizeOf(Copy(name)), QSize(600, 400)) << name;
    EXPECT_EQ(ProcessedHints(), (std::vector<QString>{"b.jpg", "c.jpg", "d.jpg"}));
    // The document also remembers which original a copy was made from, here for a copy that did
    // not exist before.
    EXPECT_EQ(m_doc.m_copyOwners.Owner(m_strProcessed, "c.jpg"), "c.jpg");
    // A skipped picture counts in the progress like the others.
    EXPECT_EQ(m_host.progress.size(), 5u + 1);
}

// A question would appear in BoxTexts beside the summary, so the exact list also proves that none
// was asked.
TEST_F(ResizeAll, ReplacesCopiesWithoutAQuestionWhenAskingIsOff)
{
    AddOriginal("orientation/Landscape_1.jpg", "a.jpg");
    WriteCopy("a.jpg", "old copy a");
    Run(false);
    EXPECT_EQ(BoxTexts(), QStringList{Summary("Resize All is done.", 1, 0)});
    EXPECT_EQ(SizeOf(Copy("a.jpg")), QSize(600, 400));
}

TEST_F(ResizeAll, AFailedWriteStopsTheBatchWithItsMessageAndNoPartialFile)
{
    AddOriginal("orientation/Landscape_1.jpg", "a.jpg");
    AddOriginal("orientation/Landscape_2.jpg", "b.jpg");
    AddOriginal("orientation/Landscape_3.jpg", "c.jpg");
    AddOriginal("orientation/Landscape_4.jpg", "d.jpg");
    WriteCopy("b.jpg", "read-only copy b");
    // Only the file is read-only, not its folder. On Unix a rename over it would still succeed, so
    // the batch has to respect the file's own permission.
    QFile::setPermissions(Copy("b.jpg"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    {
        PoolSize pool(1);  // so that no picture after the failed one is in flight
        Run(true);         // a read-only copy is not asked about
    }

    EXPECT_EQ(BoxTexts(), (QStringList{LoadString(IDS_CANNOT_SAVE) + "\n" + Copy("b.jpg") + ": The file is read-only.",
                                       Summary("Resize All stopped: a copy could not be saved.", 1, 0)}));
    EXPECT_EQ(SizeOf(Copy("a.jpg")), QSize(600, 400));
    EXPECT_EQ(Contents(Copy("b.jpg")), "read-only copy b");
    // b.jpg is the old file. A partial or temporary file would appear here as a third name, hidden
    // or not.
    EXPECT_EQ(QDir(m_strProcessed).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(ProcessedHints(), std::vector<QString>{"a.jpg"});
    // The window ends on the picture whose write failed.
    EXPECT_EQ(m_doc.m_strPicturePath, Original("b.jpg"));
    // The progress display is closed after a failure too.
    EXPECT_EQ(m_host.progress.back(), std::make_pair(0, 0));
}

// c.jpg has a copy that would normally raise a question. Once b's write has failed, the batch must
// neither ask about c nor write d, even with a second worker free.
TEST_F(ResizeAll, AfterAFailedWriteNothingMoreIsAsked)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        AddOriginal("orientation/Landscape_1.jpg", name);
    WriteCopy("b.jpg", "read-only copy b");
    QFile::setPermissions(Copy("b.jpg"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    WriteCopy("c.jpg", "old copy c");

    {
        PoolSize pool(2);  // b's write is at work when c comes up
        Run(true);
    }

    EXPECT_EQ(BoxTexts(), (QStringList{LoadString(IDS_CANNOT_SAVE) + "\n" + Copy("b.jpg") + ": The file is read-only.",
                                       Summary("Resize All stopped: a copy could not be saved.", 1, 0)}));
    EXPECT_EQ(Contents(Copy("c.jpg")), "old copy c");
    EXPECT_FALSE(QFile::exists(Copy("d.jpg")));
}

TEST_F(ResizeAll, StopsAtOnceDuringABatchOfThousandsAndCountsTheCopiesOnDisk)
{
    const int nPictures = 3000;
    // Tiny pictures keep the run short. The numbers are padded to four digits, p0000 to p2999, so
    // that name order is number order.
    for (int i = 0; i < nPictures; ++i)
        ASSERT_TRUE(madepictures::WriteJpeg(Original(QStringLiteral("p%1.jpg").arg(i, 4, 10, QChar('0'))), 8, 8));
    // The user presses Stop as the window's thread turns to its events once the first picture
    // is done: the batch must leave it free to get there.
    m_host.onProgress = [this](int nCurrent, int) {
        // A timer of 0 fires only when the thread returns to its event loop. If the batch kept the
        // thread busy, the stop would come late and far more copies would be written.
        if (nCurrent == 1)
            QTimer::singleShot(0, [this] {
                if (m_host.stopBatch)
                    m_host.stopBatch();
            });
    };
    {
        PoolSize pool(2);
        Run(false);
    }

    // Counted on disk and then compared with both the summary and the hints, so a copy finished
    // while the batch was stopping must be reported as well.
    const int nCopies = int(Copies().size());
    EXPECT_GE(nCopies, 1);
    // A loose limit: some pictures may be at work when the stop arrives, but nowhere near 3000.
    EXPECT_LT(nCopies, 50);
    EXPECT_EQ(m_host.boxes.back().text, Summary("Resize All was stopped.", nCopies, 0));
    EXPECT_EQ(int(ProcessedHints().size()), nCopies);
}

TEST_F(ResizeAll, StopLeavesOnlyWholeCopiesAndTheOriginalsUnchanged)
{
    const int nPictures = 12;
    for (int i = 0; i < nPictures; ++i)
        AddOriginal(i % 2 ? "orientation/Portrait_6.jpg" : "camera-samples/tests/30-type_error.jpg",
                    QStringLiteral("p%1.jpg").arg(i, 2, 10, QChar('0')));
    // Taken before the first run, so the check at the end covers both the complete and the stopped
    // batch.
    const auto before = [this] {
        std::map<QString, QByteArray> originals;
        for (const QString& name : QDir(m_strOriginals).entryList(QDir::Files))
            originals[name] = Contents(Original(name));
        return originals;
    }();
    std::map<QString, QByteArray> whole;
    {
        // A complete run supplies the reference bytes, which do not depend on the number of
        // workers.
        PoolSize pool(1);
        Run(false);
        whole = Copies();
    }
    m_doc.m_strProcessed = m_strProcessed = m_dir.filePath("Stopped");
    // Drops the boxes and hints of the complete run, which would otherwise be counted with those
    // of the stopped one.
    m_host.ClearRecords();
    // The user stops as soon as the second picture is done.
    m_host.onProgress = [this](int nCurrent, int) {
        // Here the stop is called from within the progress report itself, not later from the event
        // loop, so the batch must cope with being stopped in the middle of its own call.
        if (nCurrent == 2 && m_host.stopBatch)
            m_host.stopBatch();
    };
    {
        PoolSize pool(2);
        Run(false);
    }

    const std::map<QString, QByteArray> copies = Copies();
    // Two pictures were done when the stop came, so at least two copies exist. Others already at
    // work may be finished, but not all twelve.
    EXPECT_GE(copies.size(), 2u);
    EXPECT_LT(copies.size(), size_t(nPictures));
    // A shortened copy would differ from its reference. A name the complete run did not write is
    // looked up as empty bytes and so fails for a copy with contents.
    for (const auto& [name, bytes] : copies)
        EXPECT_EQ(bytes, whole[name]) << name.toStdString();
    EXPECT_EQ(m_host.boxes.back().text, Summary("Resize All was stopped.", int(copies.size()), 0));
    EXPECT_EQ(ProcessedHints().size(), copies.size());
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(Contents(Original(name)), bytes) << name.toStdString();
    // The host must not keep a way to stop a batch that has ended.
    EXPECT_EQ(m_host.stopBatch, nullptr);
}

// Unlike a failed write, an unreadable picture does not stop the batch. It counts in the dialog's
// total and in the progress, but not as skipped, and it leaves no file and no hint.
TEST_F(ResizeAll, UnreadablePicturesAreNamedInTheSummaryAndTheRestAreWritten)
{
    AddOriginal("orientation/Landscape_1.jpg", "a.jpg");
    AddOriginal("codec/monkey12.jpg", "b_broken.jpg");  // 12 bits per sample: not readable here
    {
        QFile text(Original("c_text.jpg"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }
    AddOriginal("orientation/Landscape_2.jpg", "d.jpg");

    Run(true);

    EXPECT_EQ(BoxTexts(), QStringList{Summary("Resize All is done.", 2, 0, {"b_broken.jpg", "c_text.jpg"})});
    EXPECT_EQ(QDir(m_strProcessed).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.jpg", "d.jpg"}));
    EXPECT_EQ(ProcessedHints(), (std::vector<QString>{"a.jpg", "d.jpg"}));
    EXPECT_EQ(m_host.bulkDialogs[0].m_nImages, 4);
    EXPECT_EQ(m_host.progress.size(), 4u + 1);
}

// The copies of all three would be named IMG.jpg. Asking is off, so without a rule for such
// clashes the later ones would silently replace the first.
TEST_F(ResizeAll, PicturesWhoseCopiesShareANameLeaveTheFirstCopyAndAreNamedInTheSummary)
{
    AddOriginal("orientation/Landscape_1.jpg", "IMG.jpg");  // 1800 x 1200
    QFile::copy(QStringLiteral(VELLUMO_FIXTURES "/formats/alpha.png"), Original("IMG.png"));
    QFile::copy(QStringLiteral(VELLUMO_FIXTURES "/formats/rgb.tif"), Original("IMG.tif"));

    Run(false);

    // The two are counted on a line of their own, not as skipped or unreadable.
    EXPECT_EQ(BoxTexts(), QStringList{Summary("Resize All is done.", 1, 0) +
                                      "\nNot written, another picture's copy has the same name: 2"
                                      "\n    IMG.png\n    IMG.tif"});
    EXPECT_EQ(QDir(m_strProcessed).entryList(QDir::Files | QDir::Hidden), QStringList{"IMG.jpg"});
    // 600 x 400 is the size fitted from the 1800 x 1200 photo, so the copy is still the first
    // picture's.
    EXPECT_EQ(SizeOf(Copy("IMG.jpg")), QSize(600, 400));
}

// The copies would be B.jpg and b.jpg, which a case-sensitive file system would keep as two files.
// The batch must treat them as a clash there as well.
TEST_F(ResizeAll, CopyNamesThatDifferOnlyInCaseAreOneName)
{
    AddOriginal("orientation/Landscape_1.jpg", "B.jpg");
    QFile::copy(QStringLiteral(VELLUMO_FIXTURES "/formats/lossless.webp"), Original("b.webp"));

    Run(false);

    EXPECT_EQ(QDir(m_strProcessed).entryList(QDir::Files | QDir::Hidden), QStringList{"B.jpg"});
    EXPECT_EQ(SizeOf(Copy("B.jpg")), QSize(600, 400));
    EXPECT_EQ(BoxTexts(), QStringList{Summary("Resize All is done.", 1, 0) +
                                      "\nNot written, another picture's copy has the same name: 1\n    b.webp"});
}

TEST_F(ResizeAll, TheSummaryListsTwentyNamesAndCountsTheRest)
{
    // With 23 unreadable files the summary has 5 opening lines, at 0 to 4, then t00 to t19 at 5 to
    // 24, and the remaining 23 - 20 = 3 as a count at 25.
    for (int i = 0; i < 23; ++i) {
        QFile text(Original(QStringLiteral("t%1.jpg").arg(i, 2, 10, QChar('0'))));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }
    Run(false);
    const QStringList lines = BoxTexts().value(0).split('\n');
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"Resize All is done.", "", "Copies written: 0", "Skipped: 0",
                                            "Could not be read: 23", "    t00.jpg"}));
    // Everything from index 24 on is compared, so nothing may follow the count.
    EXPECT_EQ(lines.mid(24), (QStringList{"    t19.jpg", "    and 3 more"}));
}

TEST_F(ResizeAll, CancelChangesNothing)
{
    AddOriginal("orientation/Landscape_1.jpg", "a.jpg");
    // Called directly, with no answer queued, which the host treats as Cancel.
    m_doc.OnResizeAll();
    EXPECT_EQ(m_host.bulkDialogs.size(), 1u);
    EXPECT_TRUE(m_doc.m_bSizeToFit);
    // The dialog is the sole entry, so no batch was begun.
    EXPECT_EQ(m_host.log, QStringList{"dialog bulk"});
    EXPECT_FALSE(QDir(m_strProcessed).exists());
}

TEST_F(ResizeAll, RefusesToWriteIntoTheOriginalsFolder)
{
    AddOriginal("orientation/Landscape_1.jpg", "a.jpg");
    const QByteArray before = Contents(Original("a.jpg"));
    // The added slash makes the text differ from m_strOriginals while naming the same folder, so
    // comparing the two strings as they stand would miss it.
    m_doc.m_strProcessed = m_strOriginals + "/";
    // If the dialog did appear, it would be confirmed and the batch would go on, so the refusal
    // has to come before it.
    m_host.bulkAnswers.push_back([](BulkDialogFields&) { return true; });
    m_doc.OnResizeAll();
    ASSERT_EQ(m_host.boxes.size(), 1u);
    EXPECT_EQ(m_host.boxes[0].text, LoadString(IDS_SAME_AS_ORIGINALS));
    EXPECT_TRUE(m_host.bulkDialogs.empty());
    EXPECT_EQ(Contents(Original("a.jpg")), before);
}

TEST_F(ResizeAll, NeverWritesOutsideAnAbsoluteProcessedFolder)
{
    AddOriginal("orientation/Landscape_1.jpg", "a.jpg");
    const QByteArray before = Contents(Original("a.jpg"));
    // Working in the Originals folder, a relative or empty folder would name the originals.
    const QString workingFolder = QDir::currentPath();
    // The working folder belongs to the whole process, so it is put back below for the tests that
    // follow.
    ASSERT_TRUE(QDir::setCurrent(m_strOriginals));
    for (const QString& folder : {QString(), QString("."), QString("Processed")}) {
        // Cleared for each folder, so that the single box expected below belongs to this round.
        m_host.ClearRecords();
        m_doc.m_strProcessed = folder;
        Run(false);
        ASSERT_EQ(m_host.boxes.size(), 1u) << folder.toStdString();
        EXPECT_TRUE(m_host.boxes[0].text.startsWith(LoadString(IDS_CANNOT_SAVE) + "\n")) << qPrintable(m_host.boxes[0].text);
        EXPECT_TRUE(m_host.bulkDialogs.empty());
    }
    QDir::setCurrent(workingFolder);
    EXPECT_EQ(Contents(Original("a.jpg")), before);
    // Folders are listed as well: a relative "Processed" would have been made right here.
    EXPECT_EQ(QDir(m_strOriginals).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a.jpg"});
}

// Writing through such a link would create or change a file outside the folder. The three links
// cover a missing target, an existing file and an original.
TEST_F(ResizeAll, LinksLeadingOutOfTheProcessedFolderAreReplacedNotWrittenThrough)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        AddOriginal("orientation/Landscape_1.jpg", name);
    const QByteArray original = Contents(Original("a.jpg"));
    const QString outside = m_dir.filePath("out");
    QDir().mkpath(outside);
    {
        QFile text(outside + "/text.txt");
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not yours");
    }
    QDir().mkpath(m_strProcessed);
    // A plain test for existence follows the link and finds nothing, yet opening it for writing
    // would create x.jpg outside.
    ASSERT_TRUE(QFile::link(outside + "/x.jpg", Copy("a.jpg")));  // dangling
    ASSERT_TRUE(QFile::link(outside + "/text.txt", Copy("b.jpg")));
    // The target is relative to the Processed folder, so it leads to a.jpg in Originals. Writing
    // c's copy through it would destroy that original.
    ASSERT_TRUE(QFile::link("../a.jpg", Copy("c.jpg")));  // the original beside the folder

    Run(true);  // every question answered Yes

    EXPECT_FALSE(QFile::exists(outside + "/x.jpg"));
    EXPECT_EQ(Contents(outside + "/text.txt"), "not yours");
    EXPECT_EQ(Contents(Original("a.jpg")), original);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        // The link itself must have given way to a regular file holding the copy.
        EXPECT_FALSE(QFileInfo(Copy(name)).isSymLink()) << name;
        EXPECT_EQ(SizeOf(Copy(name)), QSize(600, 400)) << name;
    }
}

TEST_F(ResizeAll, ReplacesACopyWhoseNameDiffersOnlyInCase)
{
    AddOriginal("orientation/Landscape_1.jpg", "BlueSquare.jpg");
    WriteCopy("bluesquare.jpg", "saved by Crop/Save");
    m_host.AnswerBox(IDYES);

    Run(true);

    ASSERT_EQ(m_host.boxes.size(), 2u);  // the question and the summary
    EXPECT_EQ(m_host.boxes[0].text, "File exists: bluesquare.jpg\nDo you want to replace it?");
    // The existing file keeps its spelling and is replaced in place. On a case-sensitive file
    // system, writing under the original's name would leave two files here.
    EXPECT_EQ(QDir(m_strProcessed).entryList(QDir::Files), QStringList{"bluesquare.jpg"});
    EXPECT_EQ(SizeOf(Copy("bluesquare.jpg")), QSize(600, 400));
    // Listed under its file's name, as written by the picture copied.
    EXPECT_EQ(ProcessedHints(), std::vector<QString>{"bluesquare.jpg"});
    // The owner keeps the original's own spelling, although the copy is listed under the other
    // one.
    EXPECT_EQ(m_doc.m_copyOwners.Owner(m_strProcessed, "bluesquare.jpg"), "BlueSquare.jpg");
}

TEST_F(ResizeAll, AFullDiskStopsTheBatchAndSaysSo)
{
    AddOriginal("orientation/Landscape_1.jpg", "a.jpg");
    // A small file system mounted on the Processed folder makes the write run out of space without
    // touching the real disk.
    ScopedMount mount(ScopedMount::Tmpfs(m_strProcessed, 8));
    REQUIRE_MOUNT(mount);
    Run(false);
    ASSERT_EQ(m_host.boxes.size(), 2u);  // the message and the summary
    // The reason shown is the system's own text for a full disk, not a general failure.
    EXPECT_EQ(m_host.boxes[0].text, LoadString(IDS_CANNOT_SAVE) + "\n" + Copy("a.jpg") + ": " + qt_error_string(ENOSPC));
    // Neither a partial copy nor a hidden temporary file may remain.
    EXPECT_TRUE(QDir(m_strProcessed).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(ResizeAll, AnOriginalsFolderThatIsGoneIsSaidToBeGone)
{
    AddOriginal("orientation/Landscape_1.jpg", "a.jpg");
    // Renamed after the document has taken the path, so the document still holds the old one.
    ASSERT_TRUE(QDir().rename(m_strOriginals, m_dir.filePath("Renamed")));

    Run(false);

    ASSERT_EQ(m_host.boxes.size(), 1u);
    EXPECT_EQ(m_host.boxes[0].text, "Resize All cannot start: the Originals folder " + m_strOriginals +
                                        " is gone (renamed, moved or deleted). Select the Originals folder again.");
    EXPECT_TRUE(m_host.bulkDialogs.empty());
    // Processed lies inside Originals, so making it with its parent folders would also bring back
    // an empty Originals folder and hide that the real one is gone.
    EXPECT_FALSE(QFileInfo::exists(m_strProcessed));
}
