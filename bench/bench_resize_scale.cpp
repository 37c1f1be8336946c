// SPDX-License-Identifier: GPL-3.0-or-later
// Resize All at folder sizes where the batch's own bookkeeping would show, on small pictures
// (640 x 480) so that the pictures' work does not hide it:
// - how soon Stop ends a batch over 5,000 pictures, from the click to the summary (at most
//   0.5 s is the aim);
// - the time per picture over 1,000 pictures against over 100 (at most 1.1 is the aim): a
//   batch whose cost grows faster than its folder shows here.
#include "core/LibrarySetup.h"
#include "core/TrimletDoc.h"
#include "support/FakeHost.h"
#include "support/MadePictures.h"
#include "ThrowAwayHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// The host of a batch nobody watches: every batch is accepted and copies are replaced without
// questions. A stop asked for after nStopAfter pictures is timed until the batch ends.
class BatchHost : public FakeHost {
public:
    using FakeHost::RunDialog;
    bool RunDialog(BulkDialogFields& fields) override
    {
        fields.m_bAskOverwrite = false;
        return true;
    }
    void ShowProgress(int nCurrent, int nTotal) override
    {
        FakeHost::ShowProgress(nCurrent, nTotal);
        if (nStopAfter > 0 && nCurrent == nStopAfter && stopBatch) {
            stopAsked = Clock::now();
            stopBatch();
        }
    }
    void BatchEnded() override
    {
        FakeHost::BatchEnded();
        ended = Clock::now();
    }

    int nStopAfter = 0;
    Clock::time_point stopAsked;
    Clock::time_point ended;
};

// A folder of nPictures copies of one small JPEG, with its Processed folder.
struct Folder {
    QTemporaryDir dir;
    QString originals = dir.filePath("originals");
    QString processed = dir.filePath("processed");

    explicit Folder(int nPictures)
    {
        QDir().mkpath(originals);
        QDir().mkpath(processed);
        const QString first = originals + "/p00000.jpg";
        madepictures::WriteJpeg(first, 640, 480);
        for (int i = 1; i < nPictures; ++i)
            QFile::copy(first, QStringLiteral("%1/p%2.jpg").arg(originals).arg(i, 5, 10, QChar('0')));
    }
};

// Runs Resize All over the folder as the user starts it; the milliseconds from start to end.
double RunBatch(const Folder& folder, BatchHost& host)
{
    CTrimletDoc doc(host);
    doc.m_strOriginals = folder.originals;
    doc.m_strProcessed = folder.processed;
    doc.m_pList = std::make_unique<CPictureList>(folder.originals);
    doc.m_rcPixelBox = CRect(0, 0, 320, 240);
    doc.m_rcView = CRect(0, 0, 900, 600);
    const auto start = Clock::now();
    doc.OnResizeAll();
    return std::chrono::duration<double, std::milli>(host.ended - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const ThrowAwayHome home;
    QCoreApplication app(argc, argv);
    SetUpPictureLibraries();

    {
        const Folder folder(5000);
        BatchHost host;
        host.nStopAfter = 50;
        RunBatch(folder, host);
        const double stopMs = std::chrono::duration<double, std::milli>(host.ended - host.stopAsked).count();
        std::printf("Stop during Resize All over 5000 pictures, to the end of the batch: %.0f ms, "
                    "ratio %.2f to 500 ms (at most 1.0 is the aim)\n", stopMs, stopMs / 500.0);
    }
    double perPicture[2] = {};
    const int sizes[2] = {100, 1000};
    for (int i = 0; i < 2; ++i) {
        const Folder folder(sizes[i]);
        BatchHost host;
        perPicture[i] = RunBatch(folder, host) / sizes[i];
    }
    std::printf("Resize All per picture: over 100 pictures %.2f ms, over 1000 pictures %.2f ms, "
                "ratio %.2f (at most 1.1 is the aim)\n", perPicture[0], perPicture[1], perPicture[1] / perPicture[0]);
    return 0;
}
