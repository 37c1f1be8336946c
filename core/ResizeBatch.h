// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resize All's run over the pictures it counted: the replace questions asked in order on the
// window's thread, over the picture they are about, each picture's work queued on the
// application's thread pool as soon as it is allowed, a few pictures at a time so that the
// window's thread stays free at any folder size, the outcomes reported in order (the copy
// listed in the tree, the progress), the display stepping to the latest picture done at a
// steady pace, and a stop, by the user or by the first failed write, that lets the pictures in
// flight finish.
#include "core/CopyOwners.h"
#include "core/DocHost.h"
#include "core/FolderListing.h"
#include "core/ResizeJob.h"
#include "core/WriteTarget.h"
#include "framework/Rect.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <map>
#include <memory>

struct ResizeSummary {
    int nWritten = 0;
    int nSkipped = 0;          // the user answered No to replacing the copy
    int nOverLimit = 0;        // copies over the size limit even at the lowest quality
    QStringList unreadable;    // names, in the folder's order
    QStringList damaged;       // written, from originals that decoded with damage
    QStringList nameTaken;     // not written: an earlier picture's copy has the same name
    bool bWriteFailed = false;
    bool bStopped = false;     // by the user
    QString strLast;           // the last picture the batch came to: the window ends there
};

class CResizeBatch {
public:
    struct Settings {
        QString strOriginals;
        QString strProcessed;
        CopyOptions copies;  // the box, the encoding and the dates of the copies
        bool bAskOverwrite = true;
    };

    // names are the pictures' paths in the Originals folder, copyNames the names of their
    // copies; copies lists the folders of the Processed folder where they go, as they are now.
    // Each copy written is recorded in owners under the picture that wrote it, both named
    // inside their folders.
    CResizeBatch(CDocHost& host, QStringList names, QStringList copyNames, Settings settings, CopyListings copies,
                 CCopyOwners& owners);
    CResizeBatch(const CResizeBatch&) = delete;
    CResizeBatch& operator=(const CResizeBatch&) = delete;

    // Runs the batch to its end; the event loop keeps running meanwhile. The caller tells the
    // host that a batch runs (BatchStarted, with Stop) and when it is over.
    ResizeSummary Run();
    // Ends the batch once the pictures in flight are done; no other picture is started.
    void Stop();
    // Hands over the picture named as the batch read it, reduced for the size box, when it is
    // the latest one the batch came to; false otherwise.
    bool TakeRead(const QString& name, fipImage& img);

private:
    void Advance();
    bool ReportNext();
    bool QueueNext();
    // Where the copy of picture nIndex goes, and its path in the Processed folder.
    WriteTarget CopyTarget(int nIndex, QString& copy) const;
    // Asks whether the copy named copy of the picture named name is to be replaced.
    bool Ask(const QString& name, const QString& copy);
    bool Finished() const;
    void OnJobDone(int nIndex, const ResizeResult& result);
    void Report(int nIndex, const ResizeResult& result);
    void ShowLatest();

    CDocHost& m_host;
    const QStringList m_names;
    const QStringList m_copyNames;
    const Settings m_settings;
    CCopyOwners& m_owners;
    const int m_nMaxInFlight;
    const CopyListings m_copies;  // one listing of each folder answers where every copy goes
    std::shared_ptr<std::atomic_bool> m_pStop = std::make_shared<std::atomic_bool>(false);
    QObject m_context;  // lives on the window's thread: the display's timer runs in it
    ResizeReceiver m_receiver{[this](ResizeReport& report) { OnJobDone(report.nIndex, report.result); }};
    QEventLoop m_loop;
    std::map<int, ResizeResult> m_done;  // outcomes not reported yet, by index
    QSet<QString> m_targets;  // the copies' paths this run has taken, case-folded
    QHash<int, QString> m_inFlightCopies;  // the copies in flight, by index, named in the Processed folder
    int m_nNext = 0;       // the next picture to ask about and queue
    int m_nReported = 0;   // the pictures before this one are reported
    int m_nInFlight = 0;   // queued jobs that have not reported back
    bool m_bStopping = false;
    bool m_bBusy = false;  // Advance is running (a message box may be open in it)
    bool m_bAsking = false;  // a replace question is open: the display stays on its picture
    bool m_bDisplayPending = false;
    QElapsedTimer m_sinceShown;  // since the last picture was shown
    std::shared_ptr<fipImage> m_pLastRead;  // the read of m_summary.strLast, if any
    ResizeSummary m_summary;
};
