// SPDX-License-Identifier: GPL-3.0-or-later
// Resize All against `vipsthumbnail` with one thread (VIPS_CONCURRENCY=1) on 20 camera-size
// JPEGs of 12 megapixels into a 600 x 400 box, in the same run:
// - the whole command as the user runs it, from the dialog's OK to the last copy on disk (the
//   pictures shown meanwhile included; painting aside), and on until the window shows the last
//   picture again, in turn with vipsthumbnail in every iteration;
// - the batch's own work (read, fit, write) on one worker and on two;
// - the batch's own work on the same pictures tagged Adobe RGB, with their copies converted into
//   sRGB and sharpened at Standard, against without;
// - the quality of both sets of copies as PSNR against ImageMagick's default resize of each
//   original to the same size.
#include "core/LibrarySetup.h"
#include "core/FittedPicture.h"
#include "core/PictureIO.h"
#include "core/PictureMetadata.h"
#include "core/ResizeJob.h"
#include "core/TrimletDoc.h"
#include "framework/CommandIds.h"
#include "framework/PoolJob.h"
#include "PictureError.h"
#include "support/FakeHost.h"
#include "ThrowAwayHome.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <sys/resource.h>

namespace {

const CRect kBox(0, 0, 600, 400);
constexpr int kPictures = 20;

// Real photos of several cameras and phones, each scaled to 4000 x 3000 (every fourth turned
// upright to 3000 x 4000) and written at quality 90 like a camera's file. Their metadata is
// left out, so that no stale orientation tag makes the reference resize turn a picture.
const char* const kSources[] = {
    "camera-samples/tests/67-0_length_string.jpg", "camera-samples/tests/30-type_error.jpg",
    "camera-samples/tests/33-type_error.jpg",      "camera-samples/hdr/canon_hdr_NO.jpg",
    "orientation/Landscape_1.jpg",                 "orientation/Portrait_1.jpg",
};

struct Corpus {
    QTemporaryDir dir;
    QStringList originals;
    QStringList tagged;  // the originals with an Adobe RGB profile
    QString ours;
    QString vips;
};

Corpus& TheCorpus()
{
    static Corpus corpus;
    return corpus;
}

// The originals again, each given an Adobe RGB profile.
bool MakeTagged(Corpus& corpus)
{
    QDir().mkpath(corpus.dir.filePath("tagged"));
    PictureMetadata metadata;
    metadata.icc = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    for (const QString& original : corpus.originals) {
        QFile in(original);
        const QByteArray tagged = in.open(QIODevice::ReadOnly) ? WithMetadata(in.readAll(), metadata) : QByteArray();
        QFile out(corpus.dir.filePath("tagged/" + QFileInfo(original).fileName()));
        if (tagged.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(tagged) != tagged.size())
            return false;
        corpus.tagged << out.fileName();
    }
    return true;
}

bool MakeCorpus(Corpus& corpus)
{
    const QString photos = QStringLiteral(VELLUMO_TESTDATA) + "/photos/";
    corpus.ours = corpus.dir.filePath("ours");
    corpus.vips = corpus.dir.filePath("vips");
    QDir().mkpath(corpus.dir.filePath("originals"));
    QDir().mkpath(corpus.ours);
    QDir().mkpath(corpus.vips);
    for (int i = 0; i < kPictures; ++i) {
        fipImage img;
        if (!LoadPicture(img, photos + kSources[i % std::size(kSources)]))
            return false;
        img.clearMetadata();
        if (i % 4 == 3)
            img.rotate(90.0);
        const bool bUpright = img.getHeight() > img.getWidth();
        img.rescale(bUpright ? 3000 : 4000, bUpright ? 4000 : 3000, FILTER_CATMULLROM);
        const QString path = corpus.dir.filePath(QStringLiteral("originals/IMG_%1.jpg").arg(i + 1, 4, 10, QChar('0')));
        if (!img.save(FIF_JPEG, QFile::encodeName(path).constData(), 90))
            return false;
        corpus.originals << path;
    }
    return MakeTagged(corpus);
}

QString CopyPath(const QString& folder, const QString& original)
{
    return folder + "/" + QFileInfo(original).fileName();
}

// The batch's own work for every picture of originals, on the application's pool cut to nThreads
// workers as the command runs it: read it fitted into the box, write the copy as jpeg says. A
// picture's work cut into bands then has no idle thread to share, as in the command.
bool RunBatchWork(const Corpus& corpus, const QStringList& originals, int nThreads, const JpegOptions& jpeg = {kDefaultJpegQuality})
{
    QThreadPool& pool = CPoolJob::Pool();
    const int nCores = pool.maxThreadCount();
    pool.setMaxThreadCount(nThreads);
    std::atomic_int nFailed = 0;
    for (const QString& original : originals)
        pool.start([&corpus, &nFailed, &jpeg, original] {
            if (ResizePicture(original, CopyPath(corpus.ours, original), {kBox, jpeg}).outcome != outcomeWritten)
                ++nFailed;
        });
    pool.waitForDone();
    pool.setMaxThreadCount(nCores);
    return nFailed == 0;
}

bool RunVipsthumbnail(const Corpus& corpus)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VIPS_CONCURRENCY", "1");
    QProcess vips;
    vips.setProcessEnvironment(environment);
    vips.start("vipsthumbnail", QStringList{"--size", "600x400", "-o", corpus.vips + "/%s.jpg"} + corpus.originals);
    return vips.waitForFinished(-1) && vips.exitStatus() == QProcess::NormalExit && vips.exitCode() == 0;
}

double Milliseconds(const timeval& t)
{
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

// CPU time (user and system) of this process or of its finished children, in milliseconds.
double CpuMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
}

// The test host playing the picture tree's part in the batch: selecting an Originals picture
// makes the document load it for display. Every batch is accepted without questions.
class TreeHost : public FakeHost {
public:
    explicit TreeHost(CTrimletDoc*& pDoc)
    {
        onSelectOriginal = [&pDoc](const QString& name) { pDoc->SelectPicture(kindOriginal, name); };
    }
    using FakeHost::RunDialog;
    bool RunDialog(BulkDialogFields& fields) override
    {
        fields.m_bAskOverwrite = false;
        return true;
    }
    // Every copy is on disk when the batch ends; the window then shows the last picture.
    void BatchEnded() override
    {
        FakeHost::BatchEnded();
        batchEnded = std::chrono::steady_clock::now();
    }

    std::chrono::steady_clock::time_point batchEnded;
};

// The whole command and vipsthumbnail in turn in every iteration, so that both meet the same
// load from other work on the machine. The reported time is Vellumo's to the last copy; the
// counters hold the time until the last picture shows and the comparison.
void BM_CommandAgainstVipsthumbnail(benchmark::State& state)
{
    const Corpus& corpus = TheCorpus();
    CTrimletDoc* pDoc = nullptr;
    TreeHost host(pDoc);
    CTrimletDoc doc(host);
    pDoc = &doc;
    doc.m_strOriginals = QFileInfo(corpus.originals.front()).path();
    doc.m_strProcessed = corpus.ours;
    doc.m_pList = std::make_unique<CPictureList>(doc.m_strOriginals);
    doc.m_rcPixelBox = kBox;
    doc.m_rcView = CRect(0, 0, 1200, 800);
    using Clock = std::chrono::steady_clock;
    double oursMs = 0, vipsMs = 0, oursCpuMs = 0, vipsCpuMs = 0, copiesMs = 0;
    for (auto _ : state) {
        QFile::remove(CopyPath(corpus.ours, corpus.originals.back()));
        host.ClearRecords();
        const double selfCpu = CpuMs(RUSAGE_SELF);
        const auto start = Clock::now();
        doc.OnResizeAll();
        const auto middle = Clock::now();
        if (!QFile::exists(CopyPath(corpus.ours, corpus.originals.back()))) {
            state.SkipWithError("the command wrote no copies");
            return;
        }
        oursCpuMs += CpuMs(RUSAGE_SELF) - selfCpu;
        const double childCpu = CpuMs(RUSAGE_CHILDREN);
        if (!RunVipsthumbnail(corpus)) {
            state.SkipWithError("vipsthumbnail failed (Debian package libvips-tools)");
            return;
        }
        vipsCpuMs += CpuMs(RUSAGE_CHILDREN) - childCpu;
        const std::chrono::duration<double, std::milli> copies = host.batchEnded - start;
        const std::chrono::duration<double, std::milli> ours = middle - start;
        const std::chrono::duration<double, std::milli> vips = Clock::now() - middle;
        copiesMs += copies.count();
        oursMs += ours.count();
        vipsMs += vips.count();
        state.SetIterationTime(copies.count() / 1e3);
    }
    const double n = double(state.iterations());
    state.counters["vips_ms"] = vipsMs / n;
    state.counters["shown_ms"] = oursMs / n;
    state.counters["ours_cpu_ms"] = oursCpuMs / n;
    state.counters["vips_cpu_ms"] = vipsCpuMs / n;
    state.counters["ratio"] = copiesMs / vipsMs;
    state.counters["shown_ratio"] = oursMs / vipsMs;
    state.counters["cpu_ratio"] = oursCpuMs / vipsCpuMs;
}
BENCHMARK(BM_CommandAgainstVipsthumbnail)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);

// The batch's own work on one worker and on two.
void BM_BatchWork(benchmark::State& state)
{
    for (auto _ : state) {
        if (!RunBatchWork(TheCorpus(), TheCorpus().originals, int(state.range(0)))) {
            state.SkipWithError("a picture could not be processed");
            return;
        }
    }
}
BENCHMARK(BM_BatchWork)->ArgName("workers")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The batch's own work on the tagged pictures on two workers, as copies for the web are made
// by default (0), and converted into sRGB and sharpened at Standard (1).
void BM_WebColours(benchmark::State& state)
{
    JpegOptions jpeg{kDefaultJpegQuality};
    if (state.range(0) == 1) {
        jpeg.bSrgb = true;
        jpeg.sharpening = Sharpening::standard;
    }
    for (auto _ : state) {
        if (!RunBatchWork(TheCorpus(), TheCorpus().tagged, 2, jpeg)) {
            state.SkipWithError("a picture could not be processed");
            return;
        }
    }
}
BENCHMARK(BM_WebColours)->ArgName("converted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Keeps the figures of each benchmark as it reports them.
class FigureKeeper : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double ms = 0;
        benchmark::UserCounters counters;
    };
    std::map<std::string, Figures> figures;

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports)
            if (!run.error_occurred)
                figures[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] = {
                    run.GetAdjustedRealTime(), run.counters};
        ConsoleReporter::ReportRuns(reports);
    }
};

// The mean squared error of a copy against a reference picture file.
double SquaredError(const QString& copyPath, const QString& referencePath)
{
    fipImage copy;
    fipImage reference;
    // The reference is a PNG, which the program's own loader does not read.
    if (!LoadPicture(copy, copyPath) || !reference.load(QFile::encodeName(referencePath).constData()))
        return std::nan("");
    return MeanSquaredError(copy, reference);
}

// The error of a copy against ImageMagick's default resize of its original to the copy's size.
double ErrorAgainstImageMagick(const QString& original, const QString& copyPath, const QString& scratch)
{
    fipImage copy;
    if (!LoadPicture(copy, copyPath))
        return std::nan("");
    const QString reference = scratch + "/reference.png";
    const QString size = QStringLiteral("%1x%2!").arg(copy.getWidth()).arg(copy.getHeight());
    if (QProcess::execute("convert", {original, "-resize", size, reference}) != 0)
        return std::nan("");
    return SquaredError(copyPath, reference);
}

void PrintQuality(const Corpus& corpus)
{
    double ours = 0;
    double vips = 0;
    for (const QString& original : corpus.originals) {
        ours += ErrorAgainstImageMagick(original, CopyPath(corpus.ours, original), corpus.dir.path());
        vips += ErrorAgainstImageMagick(original, CopyPath(corpus.vips, original), corpus.dir.path());
    }
    // Of the mean error over all pictures: a picture both copy exactly (a plain one) adds no
    // error rather than an endless figure.
    ours = Psnr(ours / corpus.originals.size());
    vips = Psnr(vips / corpus.originals.size());
    std::printf("PSNR against ImageMagick's resize, over %d pictures: Vellumo %.2f dB, vipsthumbnail %.2f dB "
                "(Vellumo %+.2f dB; at most 0.5 dB below is the aim)\n",
                int(corpus.originals.size()), ours, vips, ours - vips);
}

}  // namespace

int main(int argc, char** argv)
{
    const ThrowAwayHome home;
    QCoreApplication app(argc, argv);
    SetUpPictureLibraries();
    benchmark::Initialize(&argc, argv);
    if (!MakeCorpus(TheCorpus())) {
        std::fprintf(stderr, "cannot make the test pictures from %s\n", VELLUMO_TESTDATA);
        return 1;
    }
    FigureKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto command = reporter.figures.find("BM_CommandAgainstVipsthumbnail");
    if (command != reporter.figures.end()) {
        const FigureKeeper::Figures& f = command->second;
        std::printf("%d pictures of 12 megapixels into 600 x 400, the whole command (at most 0.45 is the aim):\n"
                    "  real time to the last copy: Vellumo %.0f ms, vipsthumbnail %.0f ms, ratio %.2f\n"
                    "  real time until the last picture shows again: Vellumo %.0f ms, ratio %.2f\n"
                    "  CPU time until then:  Vellumo %.0f ms, vipsthumbnail %.0f ms, ratio %.2f\n",
                    kPictures, f.ms, double(f.counters.at("vips_ms")), double(f.counters.at("ratio")),
                    double(f.counters.at("shown_ms")), double(f.counters.at("shown_ratio")),
                    double(f.counters.at("ours_cpu_ms")), double(f.counters.at("vips_cpu_ms")),
                    double(f.counters.at("cpu_ratio")));
    }
    const auto one = reporter.figures.find("BM_BatchWork/workers:1");
    const auto two = reporter.figures.find("BM_BatchWork/workers:2");
    if (one != reporter.figures.end() && two != reporter.figures.end())
        std::printf("The batch's own work: one worker %.0f ms, two workers %.0f ms, ratio %.2f "
                    "(at most 0.60 is the aim with two cores; this machine has %d)\n",
                    one->second.ms, two->second.ms, two->second.ms / one->second.ms, QThread::idealThreadCount());
    const auto plain = reporter.figures.find("BM_WebColours/converted:0");
    const auto converted = reporter.figures.find("BM_WebColours/converted:1");
    if (plain != reporter.figures.end() && converted != reporter.figures.end())
        std::printf("Copies of Adobe RGB pictures converted into sRGB and sharpened at Standard %.0f ms, without %.0f ms: "
                    "ratio %.2f (target at most 1.15)\n",
                    converted->second.ms, plain->second.ms, converted->second.ms / plain->second.ms);
    PrintQuality(TheCorpus());
    benchmark::Shutdown();
    return 0;
}
