// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureRelease.h"

#include "core/PictureSwap.h"
#include "framework/PoolJob.h"

namespace {

// The named job of the thread pool that frees one picture.
class CReleaseJob : public CPoolJob {
public:
    explicit CReleaseJob(fipImage& img) { SwapPictures(m_img, img); }

private:
    void Work() override { m_img.clear(); }

    fipImage m_img;
};

}  // namespace

void ReleaseAside(fipImage& img)
{
    if (!img.isValid())
        return;
    // Ahead of other work, so that the memory is back after the job running now at the latest.
    CPoolJob::Start(new CReleaseJob(img), JobPriority::waitedFor);
}
