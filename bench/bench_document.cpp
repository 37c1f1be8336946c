// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a picture into the document: SelectPicture of a 24-megapixel JPEG in Size to Fit
// with a 1280 x 800 view against one plain FreeImage decode of the same file, and the refusal
// of a 6 KB file that claims 60000 x 60000 pixels (time and memory it takes).
#include "core/LibrarySetup.h"
#include "core/PictureIO.h"
#include "core/TrimletDoc.h"
#include "support/Settle.h"
#include "support/FakeHost.h"
#include "support/MadePictures.h"
#include "support/TestData.h"
#include "ProcessMemory.h"
#include "ThrowAwayHome.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

// Times two cases on pictures made for the run. Files() builds both JPEGs once, in a temporary
// folder that lasts until the program ends, and the benchmarks read them from there.
// SummaryReporter picks the figures out of the finished runs by function name, and main turns them
// into ratios to set beside the targets. The libraries are set up and the pictures made before a
// benchmark starts, so that neither cost enters a timing.
struct BenchFiles {
    QTemporaryDir dir;
    QString big;    // 6000 x 4000 JPEG made from a real photo
    QString claim;  // a 6 KB JPEG whose header claims 60000 x 60000
};

BenchFiles& Files()
{
    static BenchFiles files = [] {
        BenchFiles f;
        f.big = f.dir.filePath("big.jpg");
        f.claim = f.dir.filePath("claim.jpg");
        fipImage photo;
        // Without the test photo a made gradient stands in; the rescale below brings either one to
        // 6000 x 4000.
        if (!LoadPicture(photo, testdata::photo("camera-samples/tests/67-0_length_string.jpg")))
            photo = madepictures::Gradient(1200, 800);
        photo.rescale(6000, 4000, FILTER_BILINEAR);
        if (!WriteJpeg(photo, f.big) || !madepictures::WriteJpegClaiming(f.claim, 60000, 60000, testdata::photo("codec/testorig.jpg")))
            std::fprintf(stderr, "cannot make the benchmark's pictures\n");
        return f;
    }();
    return files;
}

void BM_PlainDecode(benchmark::State& state)
{
    // Held in a variable for the whole benchmark, because FreeImage gets only a pointer into these
    // bytes.
    const QByteArray path = QFile::encodeName(Files().big);
    for (auto _ : state) {
        FIBITMAP* dib = FreeImage_Load(FIF_JPEG, path.constData(), 0);
        benchmark::DoNotOptimize(dib);
        FreeImage_Unload(dib);
    }
}

void BM_SelectPicture(benchmark::State& state)
{
    FakeHost host;
    CTrimletDoc doc(host);
    // The picture's own folder becomes the Originals folder, so the loop can select it by its bare
    // file name.
    doc.m_strOriginals = QFileInfo(Files().big).path();
    doc.m_rcView = CRect(0, 0, 1280, 800);
    for (auto _ : state) {
        doc.SelectPicture(kindOriginal, "big.jpg");
        SettleSelection(doc);
        host.ClearRecords();
    }
    // Size to Fit takes the smaller of 1280 / 6000 = 0.213 and 800 / 4000 = 0.2, so the shown size
    // is 1200 x 800.
    if (doc.GetState() != stateOriginal || doc.GetPictureSize(false) != QSize(1200, 800))
        state.SkipWithError("the picture did not load as expected");
}

void BM_RefuseHugeClaim(benchmark::State& state)
{
    const QString path = Files().claim;
    fipImage img;
    long peakGrowthKb = 0;
    for (auto _ : state) {
        // Resetting the peak and reading /proc stay outside the measured time.
        state.PauseTiming();
        ResetPeak();
        const long before = StatusKb("VmRSS");
        state.ResumeTiming();
        if (LoadPicture(img, path))
            state.SkipWithError("a picture over the limit was loaded");
        state.PauseTiming();
        // Keeps the largest growth of all iterations: 50000 KB before and a peak of 52048 KB give
        // 2048 KB, reported below as 2 MB.
        peakGrowthKb = std::max(peakGrowthKb, StatusKb("VmHWM") - before);
        state.ResumeTiming();
    }
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["peak_growth_MB"] = double(peakGrowthKb) / 1024.0;
}

// Needs at least one value, since the result of the search is dereferenced unchecked.
double Min(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(BM_RefuseHugeClaim)->Unit(benchmark::kMicrosecond);
// The statistic's name "min" is what SummaryReporter looks for among the aggregate runs, so the
// two must stay the same.
BENCHMARK(BM_PlainDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_SelectPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Min);

// Prints as usual and keeps the fastest repetition of each benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                // The bare function name is the key, without the suffixes for repetitions and real
                // time, so main can look it up directly.
                fastestMs[run.run_name.function_name] = run.GetAdjustedRealTime();
                fastestCpuMs[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
            // This benchmark is registered without repetitions or statistics, so its figures come
            // from the plain iteration run, in microseconds.
            if (run.run_name.function_name == "BM_RefuseHugeClaim" && run.run_type == Run::RT_Iteration) {
                refusalUs = run.GetAdjustedRealTime();
                refusalPeakMb = run.counters.at("peak_growth_MB");
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> fastestMs;     // wall-clock time
    std::map<std::string, double> fastestCpuMs;  // processor time, steadier on a busy machine
    double refusalUs = 0;
    double refusalPeakMb = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const ThrowAwayHome home;
    SetUpPictureLibraries();
    benchmark::Initialize(&argc, argv);
    // Makes the pictures now; otherwise the first benchmark to ask for them would do it.
    Files();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (auto* times : {&reporter.fastestMs, &reporter.fastestCpuMs}) {
        // A benchmark left out by a command-line filter reads as 0 here, and the check below then
        // skips the line instead of dividing by zero.
        const double plain = (*times)["BM_PlainDecode"];
        const double select = (*times)["BM_SelectPicture"];
        if (plain > 0 && select > 0)
            std::printf("SelectPicture (Size to Fit, 1280 x 800 view) %.1f ms, plain FreeImage decode %.1f ms "
                        "(%s): ratio %.2f (target at most 1.25)\n",
                        select, plain, times == &reporter.fastestMs ? "wall clock" : "processor", select / plain);
    }
    std::printf("%.1f KB file claiming 60000 x 60000 refused in %.3f ms, peak memory growth %.2f MB "
                "(targets under 50 ms and 20 MB)\n",
                double(QFileInfo(Files().claim).size()) / 1024.0, reporter.refusalUs / 1000.0, reporter.refusalPeakMb);
    benchmark::Shutdown();
    return 0;
}
