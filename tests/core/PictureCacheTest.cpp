// SPDX-License-Identifier: GPL-3.0-or-later
// Display copies prepared ahead: used when they still match, never when they do not.
#include "DocFixture.h"
#include "core/PictureCache.h"
#include "support/PictureCompare.h"
#include "framework/PoolJob.h"

#include <fcntl.h>
#include <sys/stat.h>

using picturecompare::SamePixels;

constexpr CLoadTask::Kind kCopy = CLoadTask::taskDisplayCopy;

class PictureCache : public DocFixture {
protected:
    void TearDown() override { CPoolJob::Pool().waitForDone(); }

    // Takes the copy prepared of path for rc as the document does, waiting for its job.
    static bool Take(CPictureCache& cache, const QString& path, const CRect& rc, DisplayCopy& copy)
    {
        const std::shared_ptr<CLoadTask> task = cache.Take(kCopy, path, rc);
        if (!task || !task->Wait())
            return false;
        task->TakeResult(copy);
        return true;
    }

    const CRect view{0, 0, 400, 300};
};

TEST_F(PictureCache, PreparedCopyIsTheOneALoadWouldMake)
{
    const QString path = AddPicture("a.jpg", 1800, 1200);
    const QString small = AddPicture("small.jpg", 300, 200);  // fits: the copy is the picture
    CPictureCache cache;
    cache.Prepare(kCopy, path, view);
    cache.Prepare(kCopy, small, view);
    for (const QString& file : {path, small}) {
        SCOPED_TRACE(file.toStdString());
        DisplayCopy prepared;
        DisplayCopy loaded;
        ASSERT_TRUE(Take(cache, file, view, prepared));
        ASSERT_TRUE(LoadDisplayCopy(loaded, file, view));
        EXPECT_TRUE(SamePixels(prepared.img, loaded.img));
        EXPECT_EQ(prepared.full.isValid(), loaded.full.isValid());
        EXPECT_EQ(prepared.sizeFull, loaded.sizeFull);
        EXPECT_DOUBLE_EQ(prepared.dScale, loaded.dScale);
        EXPECT_FALSE(Take(cache, file, view, prepared));  // taken out
    }
}

TEST_F(PictureCache, StaleOrDroppedPreparationsAreNotUsed)
{
    const QString a = AddPicture("a.jpg", 1800, 1200);
    const QString b = AddPicture("b.jpg", 1800, 1200);
    const QString c = AddPicture("c.jpg", 1800, 1200);
    const QString d = AddPicture("d.jpg", 1800, 1200);
    CPictureCache cache(2);
    DisplayCopy copy;

    cache.Prepare(kCopy, a, view);
    EXPECT_FALSE(Take(cache, a, CRect(0, 0, 800, 600), copy));  // another view size

    cache.Prepare(kCopy, b, view);
    CPoolJob::Pool().waitForDone();
    QFile file(b);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(5),
                                 QFileDevice::FileModificationTime));
    EXPECT_FALSE(Take(cache, b, view, copy));  // the file changed since

    cache.Prepare(kCopy, a, view);
    cache.Prepare(kCopy, c, view);
    cache.Prepare(kCopy, d, view);  // drops a, the oldest
    EXPECT_FALSE(Take(cache, a, view, copy));
    EXPECT_TRUE(Take(cache, c, view, copy));
    EXPECT_TRUE(Take(cache, d, view, copy));

    const QString broken = dir.filePath("broken.jpg");
    ASSERT_TRUE(madepictures::WriteJpegClaiming(broken, 60000, 60000));
    cache.Prepare(kCopy, broken, view);
    EXPECT_FALSE(Take(cache, broken, view, copy));
}

namespace {

// The file's modification time to the nanosecond, and how to set it back.
timespec ModifiedAt(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mtim;
}

void SetModified(const QString& path, timespec when)
{
    const timespec times[2] = {when, when};
    EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Pads a JPEG with bytes after its end, which decoders ignore, to nSize bytes.
void PadTo(const QString& path, qint64 nSize)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_LE(file.size(), nSize);
    file.write(QByteArray(int(nSize - file.size()), '\0'));
}

}  // namespace

// A file replaced by another picture of the same size and modification time, as a sync tool or
// a copy keeping times leaves it, is not shown from the copy prepared of the one before.
TEST_F(PictureCache, PreparedCopyOfAFileReplacedSinceIsNotUsed)
{
    const struct {
        const char* what;
        bool bRenamedOver;  // a new file put in its place; else written over in place
        long nNsLater;      // the new file's time after the old one's, in nanoseconds
        bool bUsed;
    } cases[] = {
        {"renamed over, same size and time", true, 0, false},
        {"written in place, same size, time less than a millisecond later", false, 1000, false},
        {"untouched", false, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = AddPicture("a.jpg", 1800, 1200);
        const QString other = AddPicture("other.jpg", 1200, 1800);
        const qint64 nSize = std::max(QFileInfo(path).size(), QFileInfo(other).size());
        PadTo(path, nSize);
        PadTo(other, nSize);
        timespec when = ModifiedAt(path);
        when.tv_nsec = 500'000'000;
        SetModified(path, when);
        CPictureCache cache;
        cache.Prepare(kCopy, path, view);
        CPoolJob::Pool().waitForDone();
        if (c.nNsLater >= 0) {
            const QByteArray bytes = Contents(other);
            if (c.bRenamedOver) {
                ASSERT_TRUE(QFile::remove(path));
                ASSERT_TRUE(QFile::rename(other, path));
            } else {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(bytes);
            }
            SetModified(path, {when.tv_sec, when.tv_nsec + c.nNsLater});
            ASSERT_EQ(QFileInfo(path).size(), nSize);
        }
        DisplayCopy copy;
        EXPECT_EQ(Take(cache, path, view, copy), c.bUsed);
        QFile::remove(other);
    }
}
