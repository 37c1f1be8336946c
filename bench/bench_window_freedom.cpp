// SPDX-License-Identifier: GPL-3.0-or-later
// How free the window stays: the running program, window and all, on Qt's offscreen platform,
// with a 5 ms timer on the window's thread whose largest lateness is the longest time the
// thread spent away from its event loop, while
// - stepping to the next picture six times at 100 ms intervals over 12-megapixel HEIC photos,
//   until the last one's full picture has arrived;
// - opening a folder of 5,000 small pictures, until its first picture shows;
// - opening a memory card of 30 folders holding 5,000 small pictures with sub-folders included,
//   until its first picture shows;
// - the first 3 s of Resize All over those 5,000 pictures (then Stop);
// each against one plain full decode of a 12-megapixel JPEG with the program's own reader (at
// most half of it is the aim). And Resize All of 20 such JPEGs as the user runs it, from the
// dialog's OK to the summary once the last copy is on disk, against the same batch through the
// document alone without a window (at most 1.2 times is the aim).
#include "core/LibrarySetup.h"
#include "core/PictureIO.h"
#include "core/PictureReader.h"
#include "core/TrimletDoc.h"
#include "framework/CommandIds.h"
#include "framework/MessageBox.h"
#include "framework/ProfileStore.h"
#include "resources/Resources.h"
#include "shell/MainFrame.h"
#include "shell/TrimletApp.h"
#include "support/DialogDriver.h"
#include "support/FakeHost.h"
#include "support/MadePictures.h"
#include "ThrowAwayHome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

constexpr int kTickMs = 5;
constexpr int kSteps = 6;
constexpr int kSmallPictures = 5000;
constexpr int kCardFolders = 30;
constexpr int kBatchMs = 3000;
constexpr int kBigPictures = 20;
constexpr int kRuns = 3;

// The pictures: a 4000 x 3000 JPEG of real photos, HEIC files of it (every other one
// mirrored) for the steps, a folder of small JPEGs with its Processed folder, and a folder of
// copies of the JPEG with a Processed folder for the batch without a window.
struct BenchFiles {
    QTemporaryDir dir;
    QString jpeg = dir.filePath("photo.jpg");
    QString heic = dir.filePath("heic");
    QString small = dir.filePath("small");
    QString card = dir.filePath("card");
    QString processed = dir.filePath("processed");
    QString big = dir.filePath("big");
    QString processedAlone = dir.filePath("processed-alone");
};

// Encodes img as the HEIC file at path with heif-enc, through a JPEG of it.
bool WriteHeic(fipImage& img, const QString& path)
{
    const QString jpeg = path + ".jpg";
    const bool bMade = WriteJpeg(img, jpeg, nullptr, {95}) && QProcess::execute("heif-enc", {"-q", "80", jpeg, "-o", path}) == 0;
    QFile::remove(jpeg);
    return bMade;
}

bool MakeFiles(const BenchFiles& f)
{
    for (const QString& folder : {f.heic, f.small, f.processed, f.big})
        QDir().mkpath(folder);
    fipImage photo = madepictures::PhotoMosaic(4000, 3000);
    const QString first = f.heic + "/IMG_0.heic";
    const QString second = f.heic + "/IMG_1.heic";
    if (!photo.isValid() || !WriteJpeg(photo, f.jpeg, nullptr, {90}) || !WriteHeic(photo, first) ||
        !photo.flipHorizontal() || !WriteHeic(photo, second))
        return false;
    for (int i = 2; i <= kSteps; ++i)
        QFile::copy(i % 2 ? second : first, QStringLiteral("%1/IMG_%2.heic").arg(f.heic).arg(i));
    for (int i = 0; i < kBigPictures; ++i)
        QFile::copy(f.jpeg, QStringLiteral("%1/IMG_%2.jpg").arg(f.big).arg(i, 4, 10, QChar('0')));
    const QString smallFirst = f.small + "/p00000.jpg";
    if (!madepictures::WriteJpeg(smallFirst, 640, 480))
        return false;
    for (int i = 1; i < kSmallPictures; ++i)
        QFile::copy(smallFirst, QStringLiteral("%1/p%2.jpg").arg(f.small).arg(i, 5, 10, QChar('0')));
    // The card's folders hold the same pictures under the names a camera gives, by hard links.
    for (int i = 0; i < kSmallPictures; ++i) {
        const QString folder = QStringLiteral("%1/DCIM/%2CANON").arg(f.card).arg(100 + i % kCardFolders);
        QDir().mkpath(folder);
        const QString source = QStringLiteral("%1/p%2.jpg").arg(f.small).arg(i, 5, 10, QChar('0'));
        std::error_code error;
        std::filesystem::create_hard_link(QFile::encodeName(source).toStdString(),
                                          QFile::encodeName(QStringLiteral("%1/IMG_%2.JPG").arg(folder).arg(i, 4, 10, QChar('0')))
                                              .toStdString(),
                                          error);
        if (error)
            return false;
    }
    return true;
}

// The fastest of three full decodes of the file with the program's own reader, in ms.
double DecodeMs(const QString& path)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        const PictureRead read = ReadPicture(path);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        if (!read.img.isValid())
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    }
    return best;
}

// A 5 ms timer on the window's thread that keeps the largest lateness of its ticks: the longest
// the thread stayed away from its event loop (nested loops of dialogs and waits included).
class LatenessProbe {
public:
    LatenessProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_clock.start();
        m_timer.start(kTickMs);
    }
    // Counts the time since the last tick, as a tick now would.
    void Tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_worstMs = std::max(m_worstMs, (now - m_lastNs) / 1e6 - kTickMs);
        m_lastNs = now;
    }
    double WorstMs() const { return m_worstMs; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    double m_worstMs = 0;
};

// Runs the window's event loop until done() holds.
void RunUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(10);
    loop.exec();
}

bool Settled(const CTrimletDoc& doc)
{
    return doc.GetLoadState() != LoadState::loading && doc.GetLoadState() != LoadState::displayCopy;
}

struct Measure {
    double worstMs = 0;
    int nWindowReads = 0;  // pictures read on the window's thread meanwhile
};

// Next Picture as the user chooses it, every 100 ms, six times; until the last full picture is there.
Measure Stepping(CTrimletApp& app)
{
    const int nReadsBefore = PictureReadsOnWindowThread();
    LatenessProbe probe;
    int nSteps = 0;
    QTimer stepper;
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        app.GetMainFrame()->RunUserCommand(ID_VIEW_NEXT_PICTURE, nullptr);
        if (++nSteps == kSteps)
            stepper.stop();
    });
    stepper.start(100);
    RunUntil([&] { return nSteps == kSteps && Settled(*app.GetDocument()); });
    return {probe.WorstMs(), PictureReadsOnWindowThread() - nReadsBefore};
}

// Opens the folder as a recent folder is opened; until its first picture shows, and half a
// second more for what the opening posted.
Measure OpeningFolder(CTrimletApp& app, const QString& folder)
{
    const int nReadsBefore = PictureReadsOnWindowThread();
    LatenessProbe probe;
    QElapsedTimer sinceOpened;
    QTimer::singleShot(20, [&] {
        app.OpenDocumentFile(folder);
        sinceOpened.start();
    });
    RunUntil([&] { return sinceOpened.isValid() && sinceOpened.elapsed() > 500 && Settled(*app.GetDocument()); });
    return {probe.WorstMs(), PictureReadsOnWindowThread() - nReadsBefore};
}

// Resize All as the user starts it, its dialog accepted; measured from the dialog's OK for
// 3 s, then stopped with the Stop button. The summary is answered by the message box hook.
Measure ResizingAll(CTrimletApp& app)
{
    const int nReadsBefore = PictureReadsOnWindowThread();
    std::unique_ptr<LatenessProbe> probe;
    Measure measure;
    bool bMeasured = false;
    OnNextModal([&](QWidget* pDialog) {
        probe = std::make_unique<LatenessProbe>();
        QTimer::singleShot(kBatchMs, [&] {
            probe->Tick();
            measure = {probe->WorstMs(), PictureReadsOnWindowThread() - nReadsBefore};
            probe.reset();
            bMeasured = true;
            app.GetMainFrame()->GetStopButton()->click();
        });
        QMetaObject::invokeMethod(pDialog, "accept");
    });
    QTimer::singleShot(20, [&] { app.GetMainFrame()->RunUserCommand(ID_FILE_RESIZE_ALL, nullptr); });
    RunUntil([&] { return bMeasured && !app.GetMainFrame()->GetStopButton()->isVisible(); });
    return measure;
}

// Empties a Processed folder, so that the next batch writes every copy without asking to replace one.
void Empty(const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

void CheckCopies(const QString& folder)
{
    if (QDir(folder).entryList(QDir::Files).size() != kBigPictures)
        std::fprintf(stderr, "Resize All did not write %d copies into %s\n", kBigPictures, qPrintable(folder));
}

// Resize All as the user runs it over the open folder, its dialog accepted: the fastest of
// three, in ms from the dialog's OK to the summary, which shows once the last copy is on disk.
double ResizeAllThroughWindow(CTrimletApp& app, const QString& processed)
{
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        Empty(processed);
        QElapsedTimer sinceOk;
        double ms = 0;
        const MessageBoxHook previous = SetMessageBoxHook([&](const QString&, unsigned) {
            ms = ms > 0 ? ms : sinceOk.nsecsElapsed() / 1e6;
            return int(IDOK);
        });
        OnNextModal([&](QWidget* pDialog) {
            sinceOk.start();
            QMetaObject::invokeMethod(pDialog, "accept");
        });
        bool bDone = false;
        QTimer::singleShot(20, [&] {
            app.GetMainFrame()->RunUserCommand(ID_FILE_RESIZE_ALL, nullptr);
            bDone = true;
        });
        RunUntil([&] { return bDone && Settled(*app.GetDocument()); });
        SetMessageBoxHook(previous);
        CheckCopies(processed);
        best = std::min(best, ms);
    }
    return best;
}

// The same batch through a document of its own on a test host, with the window's folder, size
// box and view: the host accepts the dialog, and selecting a picture loads it as the tree does.
double ResizeAllWithoutWindow(const CTrimletDoc& shown, const QString& processed)
{
    FakeHost host;
    CTrimletDoc doc(host);
    host.onSelectOriginal = [&doc](const QString& name) { doc.SelectPicture(kindOriginal, name); };
    doc.m_strOriginals = shown.m_strOriginals;
    doc.m_strProcessed = processed;
    doc.m_pList = std::make_unique<CPictureList>(doc.m_strOriginals);
    doc.m_rcPixelBox = shown.m_rcPixelBox;
    doc.m_rcView = shown.m_rcView;
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        Empty(processed);
        QElapsedTimer sinceOk;
        double ms = 0;
        host.bulkAnswers.push_back([&](BulkDialogFields&) {
            sinceOk.start();
            return true;
        });
        host.boxAnswers.push_back([&](const QString&, unsigned) {
            ms = sinceOk.nsecsElapsed() / 1e6;
            return int(IDOK);
        });
        doc.OnResizeAll();
        RunUntil([&] { return Settled(doc); });
        CheckCopies(processed);
        best = std::min(best, ms);
    }
    return best;
}

void Print(const char* what, const Measure& measure, double decodeMs)
{
    std::printf("longest time away from the event loop %s: %.1f ms (%d pictures read on the window's thread), "
                "full decode of a 12 MP JPEG %.1f ms: ratio %.3f (target at most 0.5)\n",
                what, measure.worstMs, measure.nWindowReads, decodeMs, measure.worstMs / decodeMs);
}

}  // namespace

int main(int argc, char** argv)
{
    const ThrowAwayHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    InitResources();
    SetUpPictureLibraries();
    SetMessageBoxHook([](const QString& text, unsigned) {
        std::printf("message: %s\n", qPrintable(QString(text).replace('\n', ' ')));
        return int(IDOK);
    });

    const BenchFiles files;
    if (!MakeFiles(files)) {
        std::fprintf(stderr, "cannot make the benchmark's pictures\n");
        return 1;
    }
    const double decodeMs = DecodeMs(files.jpeg);

    WriteProfileString("Settings", "Source", files.heic);
    WriteProfileString("Settings", "Target", files.processed);
    WriteProfileInt("Settings", "Auto", 0);
    CTrimletApp app;
    if (!app.InitInstance())
        return 1;
    QApplication::setActiveWindow(app.GetMainFrame());
    RunUntil([&] { return app.GetDocument()->GetLoadState() != LoadState::none && Settled(*app.GetDocument()); });

    Print("stepping six times at 100 ms over 12 MP HEIC pictures", Stepping(app), decodeMs);
    Print("opening a folder of 5000 small pictures", OpeningFolder(app, files.small), decodeMs);
    Print("during the first 3 s of Resize All over 5000 small pictures", ResizingAll(app), decodeMs);
    app.GetDocument()->m_bSubFolders = true;
    Print("opening a card of 30 folders of 5000 small pictures, sub-folders included",
          OpeningFolder(app, files.card + "/DCIM"), decodeMs);
    app.GetDocument()->m_bSubFolders = false;

    app.OpenDocumentFile(files.big);
    RunUntil([&] { return Settled(*app.GetDocument()); });
    const double windowMs = ResizeAllThroughWindow(app, files.processed);
    const double aloneMs = ResizeAllWithoutWindow(*app.GetDocument(), files.processedAlone);
    std::printf("Resize All of %d pictures of 12 MP through the window %.2f s, the same batch without a window %.2f s: "
                "ratio %.2f (target at most 1.2)\n",
                kBigPictures, windowMs / 1e3, aloneMs / 1e3, windowMs / aloneMs);
    app.ExitInstance();
    return 0;
}
