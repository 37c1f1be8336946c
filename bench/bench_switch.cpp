// SPDX-License-Identifier: GPL-3.0-or-later
// Switching pictures in Size to Fit with a 1280 x 800 view, on 24-megapixel JPEGs made of real
// photos at their own resolution, against one plain FreeImage decode of the same file: the
// switch without and with the next picture prepared, the display copy's quality against
// ImageMagick's Lanczos resize, the memory a shown picture with the next one prepared takes,
// the switch between pictures with an Adobe RGB profile, shown in an sRGB screen's colours
// against shown as they are, and, for information, what libjpeg-turbo's own quarter-size
// decode and first use of fresh memory cost.
#include "core/LibrarySetup.h"
#include "core/ColourProfiles.h"
#include "core/PictureMetadata.h"
#include "FastestRuns.h"
#include "core/PictureIO.h"
#include "core/TrimletDoc.h"
#include "support/FakeHost.h"
#include "support/MadePictures.h"
#include "PictureError.h"
#include "ProcessMemory.h"
#include "ThrowAwayHome.h"
#include "framework/PoolJob.h"
#include "support/Settle.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <turbojpeg.h>
#include <vector>

namespace {

const CRect kView(0, 0, 1280, 800);
const QStringList kNames = {"a.jpg", "b.jpg"};
const QStringList kAdobeNames = {"adobe-a.jpg", "adobe-b.jpg"};

const QByteArray& AdobeProfile()
{
    static const QByteArray profile = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    return profile;
}

// A 6000 x 4000 mosaic of real photos at their own resolution, so it has a camera's fine
// detail; the second picture is the first mirrored. The same two once more with an Adobe RGB
// profile.
struct BenchFiles {
    QTemporaryDir dir;
    QString Path(int i) const { return dir.filePath(kNames[i % 2]); }
};

BenchFiles& Files()
{
    static BenchFiles files = [] {
        BenchFiles f;
        fipImage mosaic = madepictures::PhotoMosaic(6000, 4000);
        fipImage mirrored = mosaic;
        bool bWritten = mirrored.flipHorizontal() && WriteJpeg(mosaic, f.Path(0)) && WriteJpeg(mirrored, f.Path(1));
        PictureMetadata adobe;
        adobe.icc = AdobeProfile();
        AttachMetadata(mosaic, adobe);
        AttachMetadata(mirrored, adobe);
        bWritten = bWritten && WriteJpeg(mosaic, f.dir.filePath(kAdobeNames[0])) && WriteJpeg(mirrored, f.dir.filePath(kAdobeNames[1]));
        if (!bWritten)
            std::fprintf(stderr, "cannot write the benchmark's pictures\n");
        return f;
    }();
    return files;
}

// Looks at the current picture for ms milliseconds, as a user does: reports arrive meanwhile.
void Stay(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

struct Document {
    FakeHost host;
    CTrimletDoc doc{host};
    Document()
    {
        doc.m_strOriginals = Files().dir.path();
        doc.m_rcView = kView;
    }
};

void BM_PlainDecode(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(Files().Path(0));
    for (auto _ : state) {
        FIBITMAP* dib = FreeImage_Load(FIF_JPEG, path.constData(), 0);
        benchmark::DoNotOptimize(dib);
        FreeImage_Unload(dib);
    }
}

// libjpeg-turbo's own decode of the file at a quarter of its size, the scale the display copy
// is made from, from memory into a buffer used before: the least any display copy made by a
// reduced-size decode can cost.
void BM_LibraryQuarterDecode(benchmark::State& state)
{
    QFile file(Files().Path(0));
    file.open(QIODevice::ReadOnly);
    const QByteArray jpeg = file.readAll();
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    tjDecompressHeader3(handle, data, static_cast<unsigned long>(jpeg.size()), &width, &height, &subsampling, &colorspace);
    const tjscalingfactor quarter{1, 4};
    std::vector<unsigned char> pixels(size_t(TJSCALED(width, quarter)) * TJSCALED(height, quarter) * 3);
    for (auto _ : state) {
        if (tjDecompress2(handle, data, static_cast<unsigned long>(jpeg.size()), pixels.data(), TJSCALED(width, quarter), 0,
                          TJSCALED(height, quarter), TJPF_BGR, TJFLAG_BOTTOMUP) != 0)
            state.SkipWithError("libjpeg-turbo cannot decode the picture");
    }
    tjDestroy(handle);
}

// Command to display copy ready to paint; the full picture of the one before has arrived.
void SwitchUnprepared(benchmark::State& state, const QStringList& names)
{
    Document d;
    int i = 0;
    for (auto _ : state) {
        d.doc.SelectPicture(kindOriginal, names[++i % 2]);
        SettleSelection(d.doc);
        state.PauseTiming();
        Settle();
        state.ResumeTiming();
    }
    if (d.doc.GetState() != stateOriginal || d.doc.GetPictureSize(false) != QSize(1200, 800))
        state.SkipWithError("the picture did not show as expected");
}

void BM_SwitchUnprepared(benchmark::State& state)
{
    SwitchUnprepared(state, kNames);
}

// The same with pictures of an Adobe RGB profile, their display copies converted into an sRGB
// screen's colours (1) or shown as they are on a screen of their own profile (0).
void BM_SwitchUnpreparedAdobe(benchmark::State& state)
{
    SetScreenProfile(state.range(0) ? QByteArray() : AdobeProfile());
    SwitchUnprepared(state, kAdobeNames);
    SetScreenProfile({});
}

// The same when the user looks at each picture for half a second, while the next is prepared.
void BM_SwitchPrepared(benchmark::State& state)
{
    Document d;
    int i = 0;
    d.doc.SelectPicture(kindOriginal, kNames[0]);
    for (auto _ : state) {
        state.PauseTiming();
        d.doc.PreparePicture(kindOriginal, kNames[(i + 1) % 2]);
        Stay(500);
        state.ResumeTiming();
        d.doc.SelectPicture(kindOriginal, kNames[++i % 2]);
        SettleSelection(d.doc);
    }
    Settle();
    if (d.doc.GetState() != stateOriginal || d.doc.GetPictureSize(false) != QSize(1200, 800))
        state.SkipWithError("the picture did not show as expected");
}

void PrintQuality()
{
    Document d;
    d.doc.SelectPicture(kindOriginal, kNames[0]);
    SettleSelection(d.doc);
    const fipImage& shown = d.doc.GetDisplayImage();
    const QString size = QStringLiteral("%1x%2!").arg(shown.getWidth()).arg(shown.getHeight());
    const QString reference = Files().dir.filePath("reference.png");
    fipImage lanczos;
    if (QProcess::execute("convert", {Files().Path(0), "-filter", "Lanczos", "-resize", size, reference}) != 0 ||
        !lanczos.load(QFile::encodeName(reference).constData())) {
        std::printf("display copy quality: no ImageMagick reference\n");
        return;
    }
    fipImage bilinear;
    LoadPicture(bilinear, Files().Path(0));
    bilinear.rescale(shown.getWidth(), shown.getHeight(), FILTER_BILINEAR);
    const double ours = Psnr(MeanSquaredError(shown, lanczos));
    const double theirs = Psnr(MeanSquaredError(bilinear, lanczos));
    std::printf("display copy PSNR against ImageMagick Lanczos %.2f dB, FreeImage bilinear of the full picture "
                "%.2f dB: ratio %.3f (target at least 1.000)\n", ours, theirs, ours / theirs);
    Settle();
}

void PrintMemory()
{
    Settle();
    long idle = 0;
    long shown = 0;
    {
        Document d;
        idle = StatusKb("VmRSS");
        d.doc.SelectPicture(kindOriginal, kNames[0]);
        d.doc.PreparePicture(kindOriginal, kNames[1]);
        Settle();
        shown = StatusKb("VmRSS");
    }
    Settle();
    const double picture = 6000.0 * 4000 * 3 / 1024;
    std::printf("memory with a 24 MP picture shown and the next prepared: %.1f MB above the idle program, "
                "24-bit picture %.1f MB: ratio %.2f (target at most 3)\n",
                (shown - idle) / 1024.0, picture / 1024, (shown - idle) / picture);
}

// Milliseconds to fill 72 MB: freshly mapped memory, or memory filled once before.
void PrintPageTouch(double plainMs)
{
    const size_t size = size_t(6000) * 4000 * 3;
    double fresh = 1e9;
    double reused = 1e9;
    auto kept = std::make_unique<char[]>(size);
    std::memset(kept.get(), 1, size);
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto block = std::make_unique<char[]>(size);
        std::memset(block.get(), 2, size);
        benchmark::DoNotOptimize(block.get());
        fresh = std::min(fresh, timer.nsecsElapsed() / 1e6);
        block.reset();
        timer.restart();
        std::memset(kept.get(), 2, size);
        benchmark::DoNotOptimize(kept.get());
        reused = std::min(reused, timer.nsecsElapsed() / 1e6);
    }
    std::printf("first use of 72 MB of fresh memory %.1f ms, of memory used before %.1f ms, plain decode %.1f ms: "
                "ratio %.2f of the decode (for information: no target)\n", fresh, reused, plainMs, (fresh - reused) / plainMs);
}

BENCHMARK(BM_PlainDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_LibraryQuarterDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_SwitchUnprepared)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6)->Repetitions(3)->ComputeStatistics("min", Min);
BENCHMARK(BM_SwitchUnpreparedAdobe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6)->Repetitions(3)->ComputeStatistics("min", Min);
BENCHMARK(BM_SwitchPrepared)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6)->Repetitions(3)->ComputeStatistics("min", Min);

}  // namespace

int main(int argc, char** argv)
{
    const ThrowAwayHome home;
    QCoreApplication app(argc, argv);  // the load jobs report through its event loop
    SetUpPictureLibraries();
    benchmark::Initialize(&argc, argv);
    Files();
    PrintMemory();
    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double plain = reporter.fastestMs["BM_PlainDecode"];
    const double quarter = reporter.fastestMs["BM_LibraryQuarterDecode"];
    // A switch not prepared decodes at a reduced size, which libjpeg-turbo's own quarter-size
    // decode of the same file bounds from below; a prepared one is weighed against a plain decode.
    const double unprepared = reporter.fastestMs["BM_SwitchUnprepared"];
    std::printf("picture switch not prepared %.1f ms, libjpeg-turbo's own decode at a quarter of the size %.1f ms: "
                "ratio %.3f (target at most 1.3)\n", unprepared, quarter, unprepared / quarter);
    const double converted = reporter.fastestMs["BM_SwitchUnpreparedAdobe/1"];
    const double asTheyAre = reporter.fastestMs["BM_SwitchUnpreparedAdobe/0"];
    std::printf("picture switch not prepared, Adobe RGB pictures converted into an sRGB screen's colours %.1f ms, "
                "shown as they are %.1f ms: ratio %.3f (target at most 1.1)\n", converted, asTheyAre, converted / asTheyAre);
    const double prepared = reporter.fastestMs["BM_SwitchPrepared"];
    std::printf("picture switch prepared while the one before is shown for 0.5 s %.1f ms, plain FreeImage decode %.1f ms: "
                "ratio %.3f (target at most 0.05)\n", prepared, plain, prepared / plain);
    PrintQuality();
    PrintPageTouch(plain);
    benchmark::Shutdown();
    return 0;
}
