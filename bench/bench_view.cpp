// SPDX-License-Identifier: GPL-3.0-or-later
// The picture view over a 24-megapixel photo at true size, on Qt's offscreen platform:
// - speed: one mouse move of a crop drag against one full repaint of the view, in the same
//   run; the move must cost under a tenth of the repaint;
// - memory: what showing the picture adds to the program, in True Size and in Size to Fit,
//   against the picture's 24-bit pixel size; at most 2.5 times that.
#include "core/LibrarySetup.h"
#include "core/TrimletDoc.h"
#include "support/Settle.h"
#include "support/FakeHost.h"
#include "view/TrimletView.h"
#include "ThrowAwayHome.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

constexpr unsigned kWidth = 6000;
constexpr unsigned kHeight = 4000;
constexpr double kPictureBytes = 3.0 * kWidth * kHeight;

// A photo-like JPEG: smooth shading with fine detail, so it decodes like a real one.
bool WritePhoto(const QString& path, unsigned width, unsigned height)
{
    fipImage img(FIT_BITMAP, width, height, 24);
    for (unsigned y = 0; y < height; ++y) {
        BYTE* line = img.getScanLine(y);
        for (unsigned x = 0; x < width; ++x) {
            line[3 * x + FI_RGBA_RED] = static_cast<BYTE>(x * 255 / width);
            line[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(y * 255 / height);
            line[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>((x * 7 + y * 13) ^ (x >> 3));
        }
    }
    return img.save(QFile::encodeName(path).constData(), 0);
}

// Resident memory of this process in bytes.
double ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

struct Scene {
    QTemporaryDir dir;
    FakeHost host;
    CTrimletDoc doc{host};
    CTrimletView view{doc};

    void Flush() { QApplication::processEvents(); }
    void Show(TreeItemKind nKind, const QString& name)
    {
        host.ClearRecords();
        doc.SelectPicture(nKind, name);
        SettleSelection(doc);
        Flush();
    }
    void SendMove(QPoint pt)
    {
        QMouseEvent move(QEvent::MouseMove, pt, view.viewport()->mapToGlobal(pt), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }
    void SendButton(QEvent::Type type, QPoint pt)
    {
        QMouseEvent press(type, pt, view.viewport()->mapToGlobal(pt), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &press);
    }
};

Scene* g_pScene = nullptr;

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    long n = 0;
    double pixels = 0;
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint) {
            ++n;
            for (const QRect& rc : static_cast<QPaintEvent*>(pEvent)->region())
                pixels += rc.width() * rc.height();
        }
        return false;
    }
};

void BM_FullRepaint(benchmark::State& state)
{
    Scene& s = *g_pScene;
    PaintCounter paints(s.view.viewport());
    for (auto _ : state) {
        s.view.viewport()->update();
        s.Flush();
    }
    state.counters["paints"] = benchmark::Counter(paints.n, benchmark::Counter::kAvgIterations);
    state.counters["view_pixels"] = s.view.viewport()->width() * s.view.viewport()->height();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_CropDragMove(benchmark::State& state)
{
    Scene& s = *g_pScene;
    const QSize client = s.view.viewport()->size();
    // A frame nearly as large as the view: the most a move can repaint.
    const QPoint far(client.width() - 40, client.height() - 40);
    const QPoint nearer = far - QPoint(15, 10);
    s.SendButton(QEvent::MouseButtonPress, QPoint(20, 20));
    s.SendMove(far);
    s.Flush();
    bool bFar = false;
    PaintCounter paints(s.view.viewport());
    for (auto _ : state) {
        s.SendMove(bFar ? far : nearer);
        s.Flush();
        bFar = !bFar;
    }
    state.counters["paints"] = benchmark::Counter(paints.n, benchmark::Counter::kAvgIterations);
    state.counters["painted_pixels"] = benchmark::Counter(paints.pixels, benchmark::Counter::kAvgIterations);
    s.SendButton(QEvent::MouseButtonRelease, far);
    s.Flush();
}
BENCHMARK(BM_CropDragMove)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Prints the usual table, then the two times against each other.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0;
        double cpu = 0;  // all threads of the process
    };
    std::map<std::string, Times> times;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const ThrowAwayHome home;
    QApplication app(argc, argv);
    SetUpPictureLibraries();
    benchmark::Initialize(&argc, argv);

    Scene scene;
    g_pScene = &scene;
    scene.host.onUpdate = [&scene](UpdateHint nHint, const QString* pObject) { scene.view.OnUpdate(nHint, pObject); };
    const QString dir = scene.dir.path();
    if (!WritePhoto(dir + "/small.jpg", 640, 480) || !WritePhoto(dir + "/big.jpg", kWidth, kHeight)) {
        std::fprintf(stderr, "cannot write the test photos\n");
        return 1;
    }
    scene.doc.m_strOriginals = dir;
    scene.view.resize(1600, 1000);
    scene.view.show();
    scene.view.OnInitialUpdate();
    scene.doc.m_bSizeToFit = false;

    // Memory: with no picture (after one small one, so code and caches are warm), then the
    // big one in each display mode.
    scene.Show(kindOriginal, "small.jpg");
    scene.Show(kindFolder, QString());
    const double none = ResidentBytes();
    scene.Show(kindOriginal, "big.jpg");
    const double trueSize = ResidentBytes() - none;
    scene.doc.m_bSizeToFit = true;
    scene.Show(kindOriginal, "big.jpg");
    const double sizeToFit = ResidentBytes() - none;
    scene.doc.m_bSizeToFit = false;
    scene.Show(kindOriginal, "big.jpg");

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const RatioReporter::Times move = reporter.times["BM_CropDragMove"];
    const RatioReporter::Times full = reporter.times["BM_FullRepaint"];
    std::printf("\nview %dx%d over a %ux%u picture at true size\n", scene.view.viewport()->width(),
                scene.view.viewport()->height(), kWidth, kHeight);
    std::printf("crop drag move %.1f us (cpu %.1f us), full repaint %.1f us (cpu %.1f us): "
                "move / repaint = %.3f (cpu %.3f) (target < 0.1) %s\n",
                move.real, move.cpu, full.real, full.cpu, move.real / full.real, move.cpu / full.cpu,
                move.real < full.real / 10 && move.cpu < full.cpu / 10 ? "MET" : "MISSED");
    std::printf("memory for the shown picture (24-bit size %.1f MB): True Size %.1f MB = %.2fx, "
                "Size to Fit %.1f MB = %.2fx (target <= 2.5x) %s\n",
                kPictureBytes / 1e6, trueSize / 1e6, trueSize / kPictureBytes, sizeToFit / 1e6,
                sizeToFit / kPictureBytes,
                std::max(trueSize, sizeToFit) <= 2.5 * kPictureBytes ? "MET" : "MISSED");
    benchmark::Shutdown();
    return 0;
}
