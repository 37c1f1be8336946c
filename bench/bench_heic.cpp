// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a 12-megapixel HEIC photo in Size to Fit with a 1280 x 800 view (the command to a
// display copy ready to paint, nothing prepared ahead) against heif-convert writing the same
// file as a JPEG, and against libheif's plain decode of it to 24-bit colour, in the same run.
// The HEIC files are made at start with heif-enc from a mosaic of the test photos.
#include "core/LibrarySetup.h"
#include "FastestRuns.h"
#include "core/PictureIO.h"
#include "core/TrimletDoc.h"
#include "support/FakeHost.h"
#include "support/MadePictures.h"
#include "ThrowAwayHome.h"
#include "framework/PoolJob.h"
#include "support/Settle.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libheif/heif.h>
#include <map>

namespace {

constexpr unsigned kWidth = 4000;
constexpr unsigned kHeight = 3000;
const CRect kView(0, 0, 1280, 800);
const QStringList kNames = {"a.heic", "b.heic"};

// Two 4000 x 3000 HEIC photos, the second the first mirrored; empty dir path on failure.
struct BenchFiles {
    QTemporaryDir dir;
    bool bMade = false;
    QString Path(int i) const { return dir.filePath(kNames[i % 2]); }
};

// Encodes img as the HEIC file at path with heif-enc, through a JPEG of it.
bool WriteHeic(fipImage& img, const QString& path)
{
    const QString jpeg = path + ".jpg";
    const bool bMade = WriteJpeg(img, jpeg, nullptr, {95}) && QProcess::execute("heif-enc", {"-q", "80", jpeg, "-o", path}) == 0;
    QFile::remove(jpeg);
    return bMade;
}

BenchFiles& Files()
{
    static BenchFiles files = [] {
        BenchFiles f;
        fipImage mosaic = madepictures::PhotoMosaic(kWidth, kHeight);
        f.bMade = mosaic.isValid() && WriteHeic(mosaic, f.Path(0)) && mosaic.flipHorizontal() && WriteHeic(mosaic, f.Path(1));
        return f;
    }();
    return files;
}

// The reference tool: heif-convert decoding the file and writing it as a JPEG.
void BM_HeifConvert(benchmark::State& state)
{
    const QString output = Files().dir.filePath("converted.jpg");
    for (auto _ : state) {
        QProcess tool;
        tool.setStandardOutputFile(QProcess::nullDevice());
        tool.start("heif-convert", {Files().Path(0), output});
        if (!tool.waitForFinished(-1) || tool.exitCode() != 0)
            state.SkipWithError("heif-convert failed");
    }
}

// libheif's decode of the file to interleaved 24-bit colour, nothing else.
void BM_LibheifDecode(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(Files().Path(0));
    for (auto _ : state) {
        heif_context* context = heif_context_alloc();
        heif_image_handle* handle = nullptr;
        heif_image* image = nullptr;
        if (heif_context_read_from_file(context, path.constData(), nullptr).code != heif_error_Ok ||
            heif_context_get_primary_image_handle(context, &handle).code != heif_error_Ok ||
            heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code != heif_error_Ok)
            state.SkipWithError("libheif cannot decode the file");
        heif_image_release(image);
        heif_image_handle_release(handle);
        heif_context_free(context);
    }
}

// Command to display copy ready to paint, switching between the two files.
void BM_ShowHeicSizeToFit(benchmark::State& state)
{
    FakeHost host;
    CTrimletDoc doc{host};
    doc.m_strOriginals = Files().dir.path();
    doc.m_rcView = kView;
    int i = 0;
    for (auto _ : state) {
        doc.SelectPicture(kindOriginal, kNames[++i % 2]);
        SettleSelection(doc);
        state.PauseTiming();
        Settle();
        state.ResumeTiming();
    }
    if (doc.GetState() != stateOriginal || !doc.m_bSizeToFit || doc.GetPictureSize(true) != QSize(kWidth, kHeight))
        state.SkipWithError("the picture did not show as expected");
}

BENCHMARK(BM_HeifConvert)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3)->ComputeStatistics("min", Min);
BENCHMARK(BM_LibheifDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3)->ComputeStatistics("min", Min);
BENCHMARK(BM_ShowHeicSizeToFit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4)->Repetitions(3)->ComputeStatistics("min", Min);

}  // namespace

int main(int argc, char** argv)
{
    const ThrowAwayHome home;
    QCoreApplication app(argc, argv);  // the load jobs report through its event loop
    SetUpPictureLibraries();
    benchmark::Initialize(&argc, argv);
    if (!Files().bMade) {
        std::fprintf(stderr, "cannot make the benchmark's HEIC files (heif-enc from libheif-examples)\n");
        return 1;
    }
    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double shown = reporter.fastestMs["BM_ShowHeicSizeToFit"];
    const double convert = reporter.fastestMs["BM_HeifConvert"];
    const double decode = reporter.fastestMs["BM_LibheifDecode"];
    std::printf("12 MP HEIC shown in Size to Fit %.1f ms, heif-convert to JPEG %.1f ms: ratio %.3f (target at most 1); "
                "libheif's decode alone %.1f ms: ratio %.3f\n", shown, convert, shown / convert, decode, shown / decode);
    benchmark::Shutdown();
    return 0;
}
