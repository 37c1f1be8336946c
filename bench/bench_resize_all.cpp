// Resize All's own work (read, fit, write; no display) on 20 camera-size JPEGs of 12
// megapixels into a 600 x 400 box, against `vipsthumbnail` with one thread on the same files
// in the same run. Afterwards it prints both times, their ratio, and the quality of both sets
// of copies as PSNR against ImageMagick's default resize of each original to the same size.
// A third benchmark runs the whole command on the document, with the loads that show each
// picture (the host selects them as the picture tree does), painting aside.
#include "core/FittedPicture.h"
#include "core/PictureIO.h"
#include "core/TrimletDoc.h"
#include "framework/CommandIds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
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
    QString ours;
    QString vips;
};

Corpus& TheCorpus()
{
    static Corpus corpus;
    return corpus;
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
    return true;
}

QString CopyPath(const QString& folder, const QString& original)
{
    return folder + "/" + QFileInfo(original).fileName();
}

// The batch's own work for every picture: read it fitted into the box, write the copy.
bool RunVellumo(const Corpus& corpus)
{
    for (const QString& original : corpus.originals) {
        fipImage img;
        if (!LoadPictureFitted(img, original, kBox) || !WriteJpeg(img, CopyPath(corpus.ours, original)))
            return false;
    }
    return true;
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

// Both in turn in every iteration, so that both meet the same load from other work on the
// machine. The reported time is Vellumo's; the counters hold the comparison.
void BM_VellumoAgainstVipsthumbnail(benchmark::State& state)
{
    const Corpus& corpus = TheCorpus();
    using Clock = std::chrono::steady_clock;
    double oursMs = 0, vipsMs = 0, oursCpuMs = 0, vipsCpuMs = 0;
    for (auto _ : state) {
        const double selfCpu = CpuMs(RUSAGE_SELF);
        const auto start = Clock::now();
        if (!RunVellumo(corpus)) {
            state.SkipWithError("a picture could not be processed");
            return;
        }
        const auto middle = Clock::now();
        oursCpuMs += CpuMs(RUSAGE_SELF) - selfCpu;
        const double childCpu = CpuMs(RUSAGE_CHILDREN);
        if (!RunVipsthumbnail(corpus)) {
            state.SkipWithError("vipsthumbnail failed (Debian package libvips-tools)");
            return;
        }
        vipsCpuMs += CpuMs(RUSAGE_CHILDREN) - childCpu;
        const std::chrono::duration<double, std::milli> ours = middle - start;
        const std::chrono::duration<double, std::milli> vips = Clock::now() - middle;
        oursMs += ours.count();
        vipsMs += vips.count();
        state.SetIterationTime(ours.count() / 1e3);
    }
    const double n = double(state.iterations());
    state.counters["vips_ms"] = vipsMs / n;
    state.counters["ours_cpu_ms"] = oursCpuMs / n;
    state.counters["vips_cpu_ms"] = vipsCpuMs / n;
    state.counters["ratio"] = oursMs / vipsMs;
    state.counters["cpu_ratio"] = oursCpuMs / vipsCpuMs;
}
BENCHMARK(BM_VellumoAgainstVipsthumbnail)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);

// A host without a screen that plays the picture tree's part in the batch: the first-picture
// and next-picture commands select the Originals in list order, which makes the document load
// each one for display. Every dialog is accepted and every question answered Yes.
class TreeHost : public CDocHost {
public:
    CTrimletDoc* pDoc = nullptr;

    void SendCommand(int nID) override
    {
        if (nID == ID_FIRST_PICTURE) {
            m_names.clear();
            CPictureList list(pDoc->m_strOriginals);
            list.Start("*.jpg", 0);
            for (QString name; list.GetNext(name);)
                m_names << name;
            m_nCurrent = 0;
            pDoc->SelectPicture(0, QString());
            pDoc->SelectPicture(1, m_names.value(0));
        } else if (nID == ID_VIEW_NEXT_PICTURE && m_nCurrent + 1 < m_names.size()) {
            pDoc->SelectPicture(1, m_names[++m_nCurrent]);
        }
    }
    void UpdateAllViews(int, const QString*) override {}
    void PostCommand(int) override {}
    void UpdateWindow() override {}
    int MessageBox(const QString&, unsigned) override { return IDYES; }
    bool RunDialog(SaveDialogFields&) override { return false; }
    bool RunDialog(RotateDialogFields&) override { return false; }
    bool RunDialog(BulkDialogFields& fields) override
    {
        fields.m_bAskOverwrite = false;
        return true;
    }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    QPoint ScreenPixelsPerInch() override { return {96, 96}; }

private:
    QStringList m_names;
    qsizetype m_nCurrent = 0;
};

void BM_ResizeAllCommand(benchmark::State& state)
{
    const Corpus& corpus = TheCorpus();
    TreeHost host;
    CTrimletDoc doc(host);
    host.pDoc = &doc;
    doc.m_strOriginals = QFileInfo(corpus.originals.front()).path();
    doc.m_strProcessed = corpus.dir.filePath("command");
    doc.m_pList = std::make_unique<CPictureList>(doc.m_strOriginals);
    doc.m_rcPixelBox = kBox;
    doc.m_rcView = CRect(0, 0, 1200, 800);
    for (auto _ : state)
        doc.OnResizeAll();
    if (!QFile::exists(CopyPath(doc.m_strProcessed, corpus.originals.back())))
        state.SkipWithError("the command wrote no copies");
}
BENCHMARK(BM_ResizeAllCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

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
                figures[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.counters};
        ConsoleReporter::ReportRuns(reports);
    }
};

// PSNR in dB of a copy against a reference of the same size, over the three colour channels.
double Psnr(const QString& copyPath, const QString& referencePath)
{
    fipImage copy;
    fipImage reference;
    // The reference is a PNG, which the program's own loader does not read.
    if (!LoadPicture(copy, copyPath) || !reference.load(QFile::encodeName(referencePath).constData()) ||
        !copy.convertTo24Bits() ||
        !reference.convertTo24Bits() || copy.getWidth() != reference.getWidth() ||
        copy.getHeight() != reference.getHeight())
        return std::nan("");
    double squares = 0;
    for (unsigned y = 0; y < copy.getHeight(); ++y) {
        const BYTE* a = copy.getScanLine(y);
        const BYTE* b = reference.getScanLine(y);
        for (unsigned i = 0; i < 3 * copy.getWidth(); ++i)
            squares += double(a[i] - b[i]) * (a[i] - b[i]);
    }
    const double mse = squares / (3.0 * copy.getWidth() * copy.getHeight());
    return 10.0 * std::log10(255.0 * 255.0 / mse);
}

// PSNR of a copy against ImageMagick's default resize of its original to the copy's size.
double PsnrAgainstImageMagick(const QString& original, const QString& copyPath, const QString& scratch)
{
    fipImage copy;
    if (!LoadPicture(copy, copyPath))
        return std::nan("");
    const QString reference = scratch + "/reference.png";
    const QString size = QStringLiteral("%1x%2!").arg(copy.getWidth()).arg(copy.getHeight());
    if (QProcess::execute("convert", {original, "-resize", size, reference}) != 0)
        return std::nan("");
    return Psnr(copyPath, reference);
}

void PrintQuality(const Corpus& corpus)
{
    double ours = 0;
    double vips = 0;
    for (const QString& original : corpus.originals) {
        ours += PsnrAgainstImageMagick(original, CopyPath(corpus.ours, original), corpus.dir.path());
        vips += PsnrAgainstImageMagick(original, CopyPath(corpus.vips, original), corpus.dir.path());
    }
    ours /= corpus.originals.size();
    vips /= corpus.originals.size();
    std::printf("PSNR against ImageMagick's resize, mean of %d pictures: Vellumo %.2f dB, vipsthumbnail %.2f dB "
                "(Vellumo %+.2f dB; at most 0.5 dB below is the aim)\n",
                int(corpus.originals.size()), ours, vips, ours - vips);
}

}  // namespace

int main(int argc, char** argv)
{
    // The document reads its settings and may make a pictures folder: keep both away from the
    // user's own.
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!MakeCorpus(TheCorpus())) {
        std::fprintf(stderr, "cannot make the test pictures from %s\n", VELLUMO_TESTDATA);
        return 1;
    }
    FigureKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto batch = reporter.figures.find("BM_VellumoAgainstVipsthumbnail");
    if (batch == reporter.figures.end())
        return 0;
    const FigureKeeper::Figures& f = batch->second;
    const double vipsMs = f.counters.at("vips_ms");
    std::printf("%d pictures of 12 megapixels into 600 x 400 (at most 0.80 is the aim):\n"
                "  real time: Vellumo %.0f ms, vipsthumbnail %.0f ms, ratio %.2f\n"
                "  CPU time:  Vellumo %.0f ms, vipsthumbnail %.0f ms, ratio %.2f\n",
                kPictures, f.ms, vipsMs, double(f.counters.at("ratio")), double(f.counters.at("ours_cpu_ms")),
                double(f.counters.at("vips_cpu_ms")), double(f.counters.at("cpu_ratio")));
    const auto command = reporter.figures.find("BM_ResizeAllCommand");
    if (command != reporter.figures.end())
        std::printf("The whole command with the loads for display: %.0f ms a picture, vipsthumbnail %.0f ms\n",
                    command->second.ms / kPictures, vipsMs / kPictures);
    PrintQuality(TheCorpus());
    benchmark::Shutdown();
    return 0;
}
