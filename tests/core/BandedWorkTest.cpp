// SPDX-License-Identifier: GPL-3.0-or-later
// Work cut into pieces on the thread pool: every piece done once, also while the pool is busy
// with other jobs, and the web copies and turns made that way equal byte for byte to what
// one thread makes.
#include "DocFixture.h"
#include "core/BandedRescale.h"
#include "core/BandedWork.h"
#include "core/PictureIO.h"
#include "support/PictureCompare.h"
#include "support/PoolBlocker.h"
#include "support/PoolSize.h"
#include "support/TestData.h"

#include <atomic>
#include <mutex>
#include <vector>

using picturecompare::SamePixels;

namespace {

// One thread gives the one-thread result; four make more bands than this machine has cores.
constexpr int kThreadCounts[] = {1, 2, 4};

TEST(BandedWork, CoversTheRangeOnceInOneBandPerThreadAtLeastTheMinimumLong)
{
    // With 4 threads, 1000 is held to one band per thread, while 100 has room for only three bands
    // of 32. A range of 10 is shorter than the minimum and still gets one band, 7 by 1 is again
    // held to 4, and an empty range gets no band.
    const struct {
        int nCount, nMinBand, nBands4;  // the bands with 4 threads
    } cases[] = {{1000, 32, 4}, {100, 32, 3}, {10, 32, 1}, {7, 1, 4}, {0, 8, 0}};
    for (const int nThreads : kThreadCounts) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.nCount << " by " << c.nMinBand << ", " << nThreads << " threads");
            const PoolSize pool(nThreads);
            // Bands may count from several threads at once, hence atomics. They can't be moved, so
            // the vector gets its full size here.
            std::vector<std::atomic<int>> hits(size_t(c.nCount));
            std::mutex mutex;
            std::vector<std::pair<int, int>> bands;
            RunInBands(c.nCount, c.nMinBand, [&](int nFirst, int nLast) {
                for (int i = nFirst; i < nLast; ++i)
                    ++hits[size_t(i)];
                // Counting needs no lock, but emplace_back may reallocate the shared vector, so
                // bands are recorded one at a time.
                const std::lock_guard lock(mutex);
                bands.emplace_back(nFirst, nLast);
            });
            // A 0 would be a gap between bands, a 2 an overlap.
            for (const auto& hit : hits)
                ASSERT_EQ(hit, 1);
            // Fewer threads lower the limit: 100 by 32 makes 3 bands with 4 threads, 2 with 2 and
            // 1 with 1.
            EXPECT_EQ(int(bands.size()), std::min(c.nBands4, nThreads));
            // The count itself is the limit for a range below the minimum: 10 by 32 may have a
            // band of 10.
            for (const auto& [nFirst, nLast] : bands)
                EXPECT_GE(nLast - nFirst, std::min(c.nMinBand, c.nCount));
        }
    }
}

TEST(BandedWork, TheCallingThreadDoesThePiecesWhileThePoolIsBusy)
{
    const PoolSize pool(2);
    PoolBlocker blocker;
    std::atomic<int> nDone{0};
    RunPieces(5, [&](int) { ++nDone; });  // waiting for the pool would never end
    EXPECT_EQ(nDone, 5);
    // Released only after the count is checked, so the pieces can't have waited for the pool. It
    // has to come before waitForDone, which returns only when the jobs holding the pool have
    // ended.
    blocker.Release();
    CPoolJob::Pool().waitForDone();
}

TEST(BandedRescale, EqualsTheLibrarysRescaleOfACopyOfTheAreaByteForByte)
{
    fipImage colour;
    ASSERT_TRUE(LoadPicture(colour, testdata::photo("orientation/Landscape_0.jpg")));  // 1800 x 1200
    // Tagged before the copies below are made, so that the 32-bit and the grey picture start from
    // a tagged one too.
    ASSERT_TRUE(FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, colour, "Note", "carried along"));
    fipImage alpha = colour;
    ASSERT_TRUE(alpha.convertTo32Bits());
    fipImage grey = colour;
    ASSERT_TRUE(grey.convertToGrayscale());
    // The area case is 1232 x 964 pixels, brought down to about a third. The next two change one
    // direction only: the fourth starts at column 5, so its 1795 columns stay as they are and just
    // the height shrinks.
    const struct {
        const char* what;
        CRect area;
        unsigned width, height;
    } cases[] = {
        {"whole", {0, 0, 1800, 1200}, 600, 400},
        {"area", {101, 37, 1333, 1001}, 411, 321},
        {"narrower only", {0, 0, 1800, 1200}, 977, 1200},
        {"shorter only", {5, 0, 1800, 1200}, 1795, 233},
        {"one pixel", {0, 0, 1800, 1200}, 1, 1},
    };
    for (fipImage* picture : {&colour, &alpha, &grey}) {
        for (const auto& c : cases) {
            // Catmull-Rom draws on more neighbouring pixels than bilinear, so its bands need more
            // source rows beyond their edges.
            for (const FREE_IMAGE_FILTER filter : {FILTER_BILINEAR, FILTER_CATMULLROM}) {
                SCOPED_TRACE(testing::Message() << picture->getBitsPerPixel() << " bits, " << c.what << ", filter " << filter);
                fipImage expected;
                // Right and bottom are exclusive, so the copy is exactly the area's width and
                // height.
                ASSERT_TRUE(picture->copySubImage(expected, c.area.left, c.area.top, c.area.right, c.area.bottom));
                ASSERT_TRUE(expected.rescale(c.width, c.height, filter));
                // The reference is made once, outside this loop, and each thread count is held
                // against that same picture.
                for (const int nThreads : kThreadCounts) {
                    const PoolSize pool(nThreads);
                    fipImage scaled;
                    ASSERT_TRUE(RescaleArea(*picture, c.area, c.width, c.height, filter, scaled));
                    EXPECT_TRUE(SamePixels(scaled, expected)) << nThreads << " threads";
                    fipTag note;
                    EXPECT_TRUE(scaled.getMetadata(FIMD_COMMENTS, "Note", note));
                }
            }
        }
    }
}

class PooledCommands : public DocFixture {
protected:
    // The file at path a command wrote and the picture it left, run on the Originals picture
    // name with the pool at nThreads threads.
    struct Outcome {
        QByteArray file;
        fipImage picture;
    };
    template <class Command>
    Outcome Run(int nThreads, const QString& name, Command command, const QString& path)
    {
        // Set before the picture is opened, so loading and the command both run at this thread
        // count.
        const PoolSize pool(nThreads);
        OpenAndSelect(name);
        command();
        EXPECT_TRUE(host.boxes.empty());
        // The file is read at once, because the next run writes to the same path.
        return {Contents(path), doc->m_imgFull};
    }
};

TEST_F(PooledCommands, WebCopyEqualsTheOneThreadCopyByteForByte)
{
    testdata::copyPhoto("orientation/Landscape_0.jpg", originals, "photo.jpg");
    const QString target = dir.filePath("Processed/web.jpg");
    doc->m_rcPixelBox = CRect(0, 0, 640, 480);
    for (const CRect crop : {CRect(), CRect(101, 37, 1333, 1001)}) {
        SCOPED_TRACE(crop.Width());
        std::vector<QByteArray> copies;
        for (const int nThreads : kThreadCounts) {
            // Run calls this after selecting the picture, so the crop and the flag are set on the
            // document as the selection left it.
            const auto save = [&] {
                doc->m_bSizeToFit = false;
                doc->m_rcCrop = crop;
                host.AnswerSave(target, kindProcessed, false, true);
                doc->OnCropSave();
            };
            copies.push_back(Run(nThreads, "photo.jpg", save, target).file);
        }
        // Missing files would read as empty and compare equal, so the first copy must hold
        // something; the comparisons then extend that to the other two.
        ASSERT_FALSE(copies[0].isEmpty());
        EXPECT_EQ(copies[1], copies[0]);
        EXPECT_EQ(copies[2], copies[0]);
    }
}

TEST_F(PooledCommands, TurnEqualsTheOneThreadTurnByteForByte)
{
    // A JPEG turned in its compressed data (whole blocks), one encoded again after a flip, and
    // a PNG turned in its own pixels.
    const struct {
        const char* name;
        bool bFlipFirst;
    } cases[] = {{"turn.jpg", false}, {"turn.jpg", true}, {"turn.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.bFlipFirst ? " flipped first" : ""));
        const QString path = originals + "/" + c.name;
        std::vector<Outcome> outcomes;
        for (const int nThreads : kThreadCounts) {
            // Made anew for each thread count: the turn is compared through the original's own
            // path, so a later run would otherwise start from a picture already turned.
            fipImage made = madepictures::Gradient(1600, 1024);
            ASSERT_TRUE(QString(c.name).endsWith(".png") ? made.save(QFile::encodeName(path).constData())
                                                          : madepictures::WriteJpeg(path, 1600, 1024));
            // The flip and the turn run in one command, so the file is read only after both.
            const auto turn = [&] {
                if (c.bFlipFirst)
                    doc->OnFlipHorizontal();
                doc->OnRotateRight();
            };
            outcomes.push_back(Run(nThreads, c.name, turn, path));
        }
        // A quarter turn of 1600 x 1024 is 1024 wide. Without this check, runs that all left the
        // picture unturned would agree and pass.
        ASSERT_EQ(outcomes[0].picture.getWidth(), 1024u);
        for (const Outcome& outcome : outcomes) {
            // Files and pictures in memory are compared separately, as a difference in one need
            // not show in the other.
            EXPECT_EQ(outcome.file, outcomes[0].file);
            EXPECT_TRUE(SamePixels(outcome.picture, outcomes[0].picture));
        }
    }
}

}  // namespace
