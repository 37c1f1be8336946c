// SPDX-License-Identifier: GPL-3.0-or-later
// Resize All: a copy of every picture of the Originals folder, scaled into the size box for
// the web or e-mail, written under the same name into the Processed folder (a picture of
// another format under its name with the ending ".jpg", CopyName).
#include "core/FolderListing.h"
#include "core/Paths.h"
#include "core/PictureFormats.h"
#include "core/ResizeBatch.h"
#include "core/TrimletDoc.h"
#include "core/WriteTarget.h"
#include "framework/FileIdentity.h"
#include "framework/ShownName.h"
#include "framework/RunAside.h"
#include "framework/StringTable.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Names listed in the summary; more are counted.
constexpr int kMaxNamesShown = 20;

// What the batch needs of the disk, listed on a worker: the pictures, and where their copies go.
struct BatchListing {
    QStringList pictures;
    QStringList copyNames;
    CopyListings copies;
};

// A count's line (its text with %1 for the count) and the first names it counts, one per line.
QString CountedNames(const QString& countLine, const QStringList& names)
{
    QString text = "\n" + countLine.arg(names.size());
    for (const QString& name : names.mid(0, kMaxNamesShown))
        text += "\n    " + ShownName(name);
    if (names.size() > kMaxNamesShown)
        //: Ends a list of names that is too long to show whole; %1 is how many are left out.
        text += "\n    " + QCoreApplication::translate("ResizeAll", "and %1 more").arg(names.size() - kMaxNamesShown);
    return text;
}

QString SummaryText(const ResizeSummary& summary)
{
    QString text = summary.bWriteFailed ? QCoreApplication::translate("ResizeAll", "Resize All stopped: a copy could not be saved.")
                   : summary.bStopped   ? QCoreApplication::translate("ResizeAll", "Resize All was stopped.")
                                        : QCoreApplication::translate("ResizeAll", "Resize All is done.");
    text += "\n\n" + QCoreApplication::translate("ResizeAll", "Copies written: %1").arg(summary.nWritten);
    if (!summary.damaged.isEmpty())
        text += CountedNames(QCoreApplication::translate("ResizeAll", "Of these, copied though damaged: %1"), summary.damaged);
    text += "\n" + QCoreApplication::translate("ResizeAll", "Skipped: %1").arg(summary.nSkipped);
    text += CountedNames(QCoreApplication::translate("ResizeAll", "Could not be read: %1"), summary.unreadable);
    if (!summary.nameTaken.isEmpty())
        text += CountedNames(
            QCoreApplication::translate("ResizeAll", "Not written, another picture's copy has the same name: %1"),
            summary.nameTaken);
    return text;
}

}  // namespace

void CTrimletDoc::OnResizeAll()
{
    // A folder renamed, moved or deleted since it was opened has no pictures to copy; saying
    // "done" with no copies would look like success.
    if (!QFileInfo(m_strOriginals).isDir()) {
        //: %1 is the Originals folder's path.
        m_host.MessageBox(QCoreApplication::translate("ResizeAll", "Resize All cannot start: the Originals folder %1 is gone "
                                                                   "(renamed, moved or deleted). Select the Originals folder again.")
                              .arg(m_strOriginals));
        return;
    }
    // Copies written to an empty or relative folder would land relative to the working folder,
    // and copies written into the Originals folder would replace the originals themselves.
    if (const QString problem = FolderSettingProblem(m_strProcessed); !problem.isEmpty()) {
        m_host.MessageBox(WithCause(LoadString(IDS_CANNOT_SAVE), problem));
        return;
    }
    if (IsSameFile(m_strOriginals, m_strProcessed)) {
        m_host.MessageBox(LoadString(IDS_SAME_AS_ORIGINALS));
        return;
    }
    // The pictures counted for the dialog are the ones visited, in the folder's order.
    const BatchListing listed = RunAside<BatchListing>(
        [originals = m_strOriginals, processed = m_strProcessed, bSubFolders = m_bSubFolders,
         pattern = m_strNamePattern, box = m_rcPixelBox] {
            QStringList pictures = ListPictures(originals, bSubFolders, {processed}).names;
            QStringList copyNames = PatternedCopyNames(pattern, originals, pictures, box);
            CopyListings copies = ListCopies(processed, originals, pictures);
            return BatchListing{std::move(pictures), std::move(copyNames), std::move(copies)};
        });
    BulkDialogFields fields;
    fields.m_nImages = int(listed.pictures.size());
    if (!m_host.RunDialog(fields))
        return;

    // While the batch runs the window shows each picture as the batch read it, fitted to the
    // view; a crop rectangle has no meaning over other pictures.
    const bool bSizeToFit = m_bSizeToFit;
    m_rcCrop.SetRectEmpty();
    m_bSizeToFit = true;
    CResizeBatch batch(m_host, listed.pictures, listed.copyNames,
                       {m_strOriginals, m_strProcessed, {m_rcPixelBox, WebJpegOptions(), m_bKeepDates}, fields.m_bAskOverwrite},
                       listed.copies, m_copyOwners);
    m_pBatch = &batch;
    m_host.BatchStarted([&batch] { batch.Stop(); });
    const ResizeSummary summary = batch.Run();
    m_pBatch = nullptr;
    m_bSizeToFit = bSizeToFit;

    // The window ends on the last picture the batch came to, loaded whole, in the user's mode.
    if (!summary.strLast.isEmpty())
        m_host.SelectOriginal(summary.strLast);
    m_host.MessageBox(SummaryText(summary), MB_OK | MB_ICONINFORMATION);
    if (summary.nOverLimit > 0)
        ReportOverSizeLimit(summary.nOverLimit);
    // Over only now: a close asked for during the batch waits for the summary to be read.
    m_host.BatchEnded();
}
