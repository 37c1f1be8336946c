// Display copies prepared ahead: used when they still match, never when they do not.
#include "DocFixture.h"
#include "core/PictureCache.h"
#include "support/PictureCompare.h"
#include "framework/PoolJob.h"


using picturecompare::SamePixels;

class PictureCache : public DocFixture {
protected:
    void TearDown() override { CPoolJob::Pool().waitForDone(); }

    const CRect view{0, 0, 400, 300};
};

TEST_F(PictureCache, PreparedCopyIsTheOneALoadWouldMake)
{
    const QString path = AddPicture("a.jpg", 1800, 1200);
    const QString small = AddPicture("small.jpg", 300, 200);  // fits: the copy is the picture
    CPictureCache cache;
    cache.Prepare(path, view);
    cache.Prepare(small, view);
    for (const QString& file : {path, small}) {
        SCOPED_TRACE(file.toStdString());
        DisplayCopy prepared;
        DisplayCopy loaded;
        ASSERT_TRUE(cache.Take(file, view, prepared));
        ASSERT_TRUE(LoadDisplayCopy(loaded, file, view));
        EXPECT_TRUE(SamePixels(prepared.img, loaded.img));
        EXPECT_EQ(prepared.full.isValid(), loaded.full.isValid());
        EXPECT_EQ(prepared.sizeFull, loaded.sizeFull);
        EXPECT_DOUBLE_EQ(prepared.dScale, loaded.dScale);
        EXPECT_FALSE(cache.Take(file, view, prepared));  // taken out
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

    cache.Prepare(a, view);
    EXPECT_FALSE(cache.Take(a, CRect(0, 0, 800, 600), copy));  // another view size

    cache.Prepare(b, view);
    CPoolJob::Pool().waitForDone();
    QFile file(b);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(5),
                                 QFileDevice::FileModificationTime));
    EXPECT_FALSE(cache.Take(b, view, copy));  // the file changed since

    cache.Prepare(a, view);
    cache.Prepare(c, view);
    cache.Prepare(d, view);  // drops a, the oldest
    EXPECT_FALSE(cache.Take(a, view, copy));
    EXPECT_TRUE(cache.Take(c, view, copy));
    EXPECT_TRUE(cache.Take(d, view, copy));

    const QString broken = dir.filePath("broken.jpg");
    ASSERT_TRUE(madepictures::WriteJpegClaiming(broken, 60000, 60000));
    cache.Prepare(broken, view);
    EXPECT_FALSE(cache.Take(broken, view, copy));
}
