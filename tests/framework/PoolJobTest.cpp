// The application's thread pool beside Qt's own use of threads.
#include "support/PoolBlocker.h"

#include <QImage>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

namespace {

// Qt's smooth scaling, like its raster painting, hands parts of a large picture to Qt's global
// pool and waits for them: with every worker of the application's pool busy, as during Resize
// All, it still finishes.
TEST(PoolJob, BusyWorkersNeverHoldQtsScalingBack)
{
    PoolBlocker blocker;
    QImage image(2000, 2000, QImage::Format_RGBA8888);
    image.fill(QColor(10, 20, 30));
    auto scaled = std::async(std::launch::async, [&image] {
        return image.scaled(1000, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    const bool bScaled = scaled.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    blocker.Release();
    EXPECT_TRUE(bScaled);
    EXPECT_EQ(scaled.get().pixel(999, 999), qRgb(10, 20, 30));
}

}  // namespace
