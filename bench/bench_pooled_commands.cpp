// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that use the thread pool while the user waits, on a 24-megapixel JPEG: a
// Crop/Save for the web of the whole picture into an 800 x 600 box, and a quarter turn written
// into the file. Each is measured through the document with the pool at one thread and at
// every core, against the steps these commands took before on one thread (a copy of the
// picture, FreeImage's rescale or rotation of it, then the write), in the same run.
#include "core/LibrarySetup.h"
#include "FastestRuns.h"
#include "core/FitGeometry.h"
#include "core/PictureIO.h"
#include "core/TrimletDoc.h"
#include "support/FakeHost.h"
#include "support/PoolSize.h"
#include "ThrowAwayHome.h"

#include <QDir>
#include <QThread>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

const CRect kWebBox(0, 0, 800, 600);

struct BenchFiles {
    QTemporaryDir dir;
    QString originals;
    QString picture;  // 6000 x 4000 at quality 92, whole blocks: turned losslessly
    QString web;      // where the copies for the web go
};

BenchFiles& Files()
{
    static BenchFiles files = [] {
        BenchFiles f;
        f.originals = f.dir.filePath("Originals");
        f.picture = f.originals + "/photo.jpg";
        f.web = f.dir.filePath("Processed/web.jpg");
        QDir().mkpath(f.originals);
        fipImage img;
        if (!LoadPicture(img, QStringLiteral(VELLUMO_TESTDATA "/photos/camera-samples/hdr/canon_hdr_NO.jpg")) ||
            !img.rescale(6000, 4000, FILTER_CATMULLROM) || !WriteJpeg(img, f.picture, nullptr, {92}))
            std::fprintf(stderr, "cannot make the 24-megapixel picture\n");
        return f;
    }();
    return files;
}

// A document showing the picture at true size, its full picture decoded.
struct OpenDocument {
    FakeHost host;
    CTrimletDoc doc{host};
    OpenDocument()
    {
        doc.m_bSizeToFit = false;
        doc.m_rcPixelBox = kWebBox;
        doc.OpenFolder(Files().originals);
        doc.SelectPicture(kindOriginal, "photo.jpg");
        doc.WaitForFullPicture();
    }
};

void BM_WebCopyBefore(benchmark::State& state)
{
    OpenDocument open;
    CTrimletDoc& doc = open.doc;
    for (auto _ : state) {
        fipImage work;
        doc.CopyCropArea(doc.m_imgFull, work);
        const double factor = FitFactor(work.getWidth(), work.getHeight(), kWebBox, false);
        work.rescale(FittedSide(work.getWidth(), factor), FittedSide(work.getHeight(), factor), FILTER_BILINEAR);
        if (!CTrimletDoc::SavePicture(work, Files().web, nullptr, doc.WebJpegOptions()))
            state.SkipWithError("the copy was not written");
    }
}

void BM_WebCopy(benchmark::State& state)
{
    OpenDocument open;
    const PoolSize pool(int(state.range(0)));
    for (auto _ : state) {
        open.host.AnswerSave(Files().web, kindProcessed, false, true);
        open.doc.OnCropSave();
        open.host.ClearRecords();
    }
}

void BM_TurnBefore(benchmark::State& state)
{
    OpenDocument open;
    CTrimletDoc& doc = open.doc;
    for (auto _ : state) {
        fipImage turned(doc.m_imgFull);
        if (!turned.rotate(-90) || !TurnJpegFile(Files().picture, false))
            state.SkipWithError("the turn failed");
        doc.m_imgFull = turned;
    }
}

void BM_Turn(benchmark::State& state)
{
    OpenDocument open;
    const PoolSize pool(int(state.range(0)));
    for (auto _ : state) {
        open.doc.OnRotateRight();
        if (!open.host.boxes.empty())
            state.SkipWithError("the turn failed");
    }
}

const int kCores = std::max(2, QThread::idealThreadCount());

BENCHMARK(BM_WebCopyBefore)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_WebCopy)->Arg(1)->Arg(kCores)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_TurnBefore)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_Turn)->Arg(1)->Arg(kCores)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Min);

}  // namespace

int main(int argc, char** argv)
{
    const ThrowAwayHome home;
    SetUpPictureLibraries();
    benchmark::Initialize(&argc, argv);
    Files();
    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string cores = "/" + std::to_string(kCores);
    for (const auto& [what, name] : {std::pair{"Crop/Save for the web", std::string("BM_WebCopy")},
                                     std::pair{"Quarter turn", std::string("BM_Turn")}}) {
        const double before = reporter.fastestMs[name + "Before"];
        const double one = reporter.fastestMs[name + "/1"];
        const double all = reporter.fastestMs[name + cores];
        if (before > 0 && one > 0 && all > 0)
            std::printf("%s of a 24 MP picture: before %.1f ms, now %.1f ms on one thread (ratio %.2f, target at most "
                        "1.00), %.1f ms on %d threads (ratio %.2f to before)\n",
                        what, before, one, one / before, all, kCores, all / before);
    }
    benchmark::Shutdown();
    return 0;
}
