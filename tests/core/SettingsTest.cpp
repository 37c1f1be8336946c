// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TrimletDoc.h"
#include "framework/ProfileStore.h"
#include "support/FakeHost.h"
#include "support/QtPrinters.h"
#include "support/ScopedMount.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks how CTrimletDoc reads its settings from the profile ini file and writes them back.
// Building a document reads them, so a test writes its keys first and then looks at the members;
// OnCloseDocument stores them, so a round trip needs that call before a second document is built.
// The tests share the one file at ProfileFilePath(), which is removed before and after each, so
// none sees what another left. The last tests add the rules for folders, where a value that cannot
// be used gives way to a default.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(ProfileFilePath()); }
    void TearDown() override { QFile::remove(ProfileFilePath()); }

    static QString pictures() { return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); }

    // A member of the fixture, so it outlives the documents that the test bodies build on it.
    FakeHost host;
};

TEST_F(SettingsTest, FirstRunTakesTheDefaults)
{
    CTrimletDoc doc(host);
    EXPECT_EQ(doc.m_strOriginals, pictures());
    EXPECT_TRUE(QDir(pictures()).exists()) << "the pictures folder is made when missing";
    EXPECT_EQ(doc.m_strProcessed, pictures() + "/Processed");
    EXPECT_FALSE(QDir(pictures() + "/Processed").exists()) << "made only when something is saved there";
    EXPECT_EQ(doc.m_nWidth, 6000);
    EXPECT_EQ(doc.m_nHeight, 4000);
    EXPECT_EQ(doc.m_nUnits, unitsPixels);
    // Compared as a number: the member keeps the integer from the file and is no plain yes or no.
    EXPECT_EQ(doc.m_bResize, 1);
    EXPECT_TRUE(doc.m_bAutoProcessed);
    // Copies for the web: private data left out, the library's quality, no size limit.
    EXPECT_TRUE(doc.m_bRemovePrivate);
    EXPECT_EQ(doc.m_nJpegQuality, 75);
    EXPECT_EQ(doc.m_nMaxKB, 0);
    EXPECT_TRUE(doc.m_bWebSrgb);
    EXPECT_EQ(doc.m_nWebSharpen, int(Sharpening::none));
    // A card's folders: only the folder's own pictures, today's names, copies keep the date.
    EXPECT_FALSE(doc.m_bSubFolders);
    EXPECT_EQ(doc.m_strNamePattern, "{name}");
    EXPECT_TRUE(doc.m_bKeepDates);
}

TEST_F(SettingsTest, RoundTripThroughTheIniFile)
{
    {
        // Each value set in this block differs from its first-run default, so a key that is not
        // written or not read shows up as a mismatch further down.
        CTrimletDoc doc(host);
        doc.m_strOriginals = "/photos/trip";
        doc.m_strProcessed = "";
        doc.m_nWidth = 0;
        doc.m_nHeight = 45;
        doc.m_nUnits = unitsInches;
        doc.m_bResize = 0;
        doc.m_bAutoProcessed = false;
        doc.m_bRemovePrivate = false;
        doc.m_nJpegQuality = 90;
        doc.m_nMaxKB = 60;
        doc.m_bSubFolders = true;
        doc.m_strNamePattern = "{date}_{counter:3}";
        doc.m_bKeepDates = false;
        doc.m_bWebSrgb = false;
        doc.m_nWebSharpen = int(Sharpening::standard);
        doc.OnCloseDocument();
    }
    EXPECT_TRUE(ProfileFilePath().endsWith("/Ombrel Software/Pictavo/Vellumo Image Processing.ini"));
    // Reads the file without the document, which pins the key names and the stored form. A key
    // renamed on both the reading and the writing side would pass a plain round trip, yet lose
    // that setting from existing files.
    QSettings ini(ProfileFilePath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Settings/Source").toString(), "/photos/trip");
    EXPECT_EQ(ini.value("Settings/Auto").toInt(), 0);
    EXPECT_EQ(ini.value("Settings/SubFolders").toInt(), 1);
    EXPECT_EQ(ini.value("Settings/KeepDates").toInt(), 0);
    EXPECT_EQ(ini.value("Settings/NamePattern").toString(), "{date}_{counter:3}");
    EXPECT_EQ(ini.value("Settings/WebSrgb").toInt(), 0);
    // The step is stored as its enumerator's number, so reordering Sharpening would change the
    // meaning of files already written.
    EXPECT_EQ(ini.value("Settings/WebSharpen").toInt(), 2);

    // Present values are used as read, also 0; an empty folder takes its default.
    CTrimletDoc doc(host);
    EXPECT_EQ(doc.m_strOriginals, "/photos/trip");
    // The default lies in the pictures folder, not below /photos/trip, although that is the
    // Originals folder by now.
    EXPECT_EQ(doc.m_strProcessed, pictures() + "/Processed");
    EXPECT_EQ(doc.m_nWidth, 0);
    EXPECT_EQ(doc.m_nHeight, 45);
    EXPECT_EQ(doc.m_nUnits, unitsInches);
    EXPECT_EQ(doc.m_bResize, 0);
    EXPECT_FALSE(doc.m_bAutoProcessed);
    EXPECT_FALSE(doc.m_bRemovePrivate);
    EXPECT_EQ(doc.m_nJpegQuality, 90);
    EXPECT_EQ(doc.m_nMaxKB, 60);
    EXPECT_TRUE(doc.m_bSubFolders);
    EXPECT_EQ(doc.m_strNamePattern, "{date}_{counter:3}");
    EXPECT_FALSE(doc.m_bKeepDates);
    EXPECT_FALSE(doc.m_bWebSrgb);
    EXPECT_EQ(doc.m_nWebSharpen, int(Sharpening::standard));
}

TEST_F(SettingsTest, ANamePatternThatCannotNameCopiesGivesTodaysNames)
{
    // Names made from this pattern would lead into the parent folder, so the whole pattern is
    // dropped, not just its first part.
    WriteProfileString("Settings", "NamePattern", "../{date}");
    CTrimletDoc doc(host);
    EXPECT_EQ(doc.m_strNamePattern, "{name}");
}

TEST_F(SettingsTest, CropShapeIsKeptAsCropRatio)
{
    EXPECT_EQ(CTrimletDoc(host).m_cropShape, CropShape());  // free on a first run
    const struct {
        CropShape shape;
        const char* stored;
    } cases[] = {{{CropShape::ratio, 4, 5}, "4:5"}, {{CropShape::original}, "original"}, {{}, "free"}};
    // Each case writes over the key of the one before. As free comes last, it has to be stored as
    // a word of its own; leaving the key alone would keep "original".
    for (const auto& c : cases) {
        {
            CTrimletDoc doc(host);
            doc.m_cropShape = c.shape;
            doc.OnCloseDocument();
        }
        EXPECT_EQ(QSettings(ProfileFilePath(), QSettings::IniFormat).value("Settings/CropRatio").toString(), c.stored);
        EXPECT_EQ(CTrimletDoc(host).m_cropShape, c.shape) << c.stored;
    }
    WriteProfileString("Settings", "CropRatio", "16/9");  // edited by hand: free
    EXPECT_EQ(CTrimletDoc(host).m_cropShape, CropShape());
}

TEST_F(SettingsTest, WebCopySettingsOutOfRangeAreBroughtIntoIt)
{
    // Quality is held between 40 and 100: 20 rises to 40, 500 falls to 100 and 40 itself stays.
    // MaxKB has only its lower end tested: -5 becomes 0, which means no limit, and 200 passes
    // unchanged.
    const struct Case {
        int quality, maxKB;
        int expectedQuality, expectedMaxKB;
    } cases[] = {{20, -5, 40, 0}, {500, 200, 100, 200}, {40, 0, 40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        WriteProfileInt("Settings", "Quality", c.quality);
        WriteProfileInt("Settings", "MaxKB", c.maxKB);
        CTrimletDoc doc(host);
        EXPECT_EQ(doc.m_nJpegQuality, c.expectedQuality);
        EXPECT_EQ(doc.m_nMaxKB, c.expectedMaxKB);
    }
}

TEST_F(SettingsTest, ResizeIsKeptAsReadAndAutoAsAnySetValue)
{
    // Resize comes back as the 7 it was, while Auto passes through a bool: 5 reads as true and is
    // stored as 1.
    WriteProfileInt("Settings", "Resize", 7);
    WriteProfileInt("Settings", "Auto", 5);
    {
        CTrimletDoc doc(host);
        EXPECT_EQ(doc.m_bResize, 7);
        EXPECT_TRUE(doc.m_bAutoProcessed);
        doc.OnCloseDocument();
    }
    // The fallback of -1 differs from both expected values, so a missing key fails here too.
    EXPECT_EQ(GetProfileInt("Settings", "Resize", -1), 7);
    EXPECT_EQ(GetProfileInt("Settings", "Auto", -1), 1);
}

TEST_F(SettingsTest, UnknownUnitsReadAsPixels)
{
    for (int nUnits : {-1, 3, 99}) {
        WriteProfileInt("Settings", "Units", nUnits);
        CTrimletDoc doc(host);
        EXPECT_EQ(doc.m_nUnits, unitsPixels) << nUnits;
    }
}

TEST_F(SettingsTest, NegativeSizesReadAsTheZeroTheFittingUses)
{
    // Processing Details then shows the size the program works with, not "-1 pixels".
    WriteProfileInt("Settings", "Width", -10);
    WriteProfileInt("Settings", "Height", -4000);
    CTrimletDoc doc(host);
    EXPECT_EQ(doc.m_nWidth, 0);
    EXPECT_EQ(doc.m_nHeight, 0);
    // The height goes before the width in this call. Raw and corrected sizes must give the same
    // box, so reading negatives as 0 changes what is shown but not how pictures are fitted.
    EXPECT_EQ(doc.ComputePixelBox(-4000, -10, unitsPixels), doc.ComputePixelBox(doc.m_nHeight, doc.m_nWidth, unitsPixels));
}

TEST_F(SettingsTest, DefaultProcessedFolder)
{
    QTemporaryDir dir;
    const QString writable = dir.filePath("a.jpg");
    const QString readOnly = dir.filePath("b.jpg");
    for (const QString& path : {writable, readOnly}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner);

    // Both files lie in the same folder, so the different answers below come from the write
    // permission of the picture itself.
    CTrimletDoc doc(host);
    EXPECT_EQ(doc.GetDefaultProcessedFolder(writable), dir.path() + "/Processed");
    EXPECT_EQ(doc.GetDefaultProcessedFolder(readOnly), pictures() + "/Processed") << "nothing is written beside a CD";
    EXPECT_EQ(doc.GetDefaultProcessedFolder(dir.filePath("missing.jpg")), pictures() + "/Processed");

    // With no picture given, the fallback would be Processed in the pictures folder. That is now
    // the Originals folder, trailing slash aside, so the home folder is taken instead.
    doc.m_strOriginals = pictures() + "/Processed/";
    EXPECT_EQ(doc.GetDefaultProcessedFolder(""), QDir::homePath()) << "never the Originals folder itself";
}

TEST_F(SettingsTest, APictureOnAWriteProtectedCardGetsItsProcessedFolderInPictures)
{
    QTemporaryDir dir;
    const QString card = dir.filePath("card");
    // Declared after dir and so destroyed before it, while the folder holding the mount point
    // still exists.
    ScopedMount mount(ScopedMount::Tmpfs(card, 64));
    REQUIRE_MOUNT(mount);
    const QString picture = card + "/DSC_0001.jpg";
    QFile(picture).open(QIODevice::WriteOnly);  // its owner's write bit stays set
    // The file had to be made before this. Its permission bits still allow writing, so they alone
    // cannot give the right answer.
    ASSERT_TRUE(mount.MakeReadOnly());
    CTrimletDoc doc(host);
    EXPECT_EQ(doc.GetDefaultProcessedFolder(picture), pictures() + "/Processed");
}

TEST_F(SettingsTest, FoldersThatWouldWriteRelativeToTheWorkingFolderTakeTheDefaults)
{
    // A folder is kept only if its path is absolute, and it loses its trailing slash. The target
    // must also differ from the source once ".." is resolved: /photos/web/../trip is /photos/trip,
    // so it takes the default.
    struct Case {
        QString source, target;
        QString originals, processed;
    } const cases[] = {
        {"", "", pictures(), pictures() + "/Processed"},
        {"photos", "Processed", pictures(), pictures() + "/Processed"},
        {"/photos/trip/", "./web", "/photos/trip", pictures() + "/Processed"},
        {"/photos/trip", "/photos/web/../trip", "/photos/trip", pictures() + "/Processed"},  // the same folder
        {"/photos/trip", "/photos/web/", "/photos/trip", "/photos/web"},
    };
    for (const Case& c : cases) {
        WriteProfileString("Settings", "Source", c.source);
        WriteProfileString("Settings", "Target", c.target);
        CTrimletDoc doc(host);
        EXPECT_EQ(doc.m_strOriginals, c.originals) << qPrintable(c.source);
        EXPECT_EQ(doc.m_strProcessed, c.processed) << qPrintable(c.target);
    }
}

}  // namespace
