// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ResizeJob.h"

#include "core/FittedPicture.h"
#include "core/PictureDamage.h"
#include "core/PictureDates.h"
#include "core/TrimletDoc.h"

// Makes one resized copy per call, and wraps that call as a pool job that reports its outcome to
// the batch's receiver. The jobs share a stop flag, which each reads once, before starting.
ResizeResult ResizePicture(const QString& source, const QString& target, const CopyOptions& options, bool bKeepRead)
{
    ResizeResult result;
    if (bKeepRead)
        result.pRead = std::make_shared<fipImage>();
    fipImage img;
    // Returns a fresh result, so the image allocated for pRead is released and the receiver gets a
    // null pointer.
    if (!LoadPictureFitted(img, source, options.rcBox, result.pRead.get()))
        return {outcomeUnreadable, {}, false, false, {}};
    result.outcome = outcomeWritten;
    result.bDamaged = !DamageOf(img).isEmpty();
    JpegWritten written;
    // The date is set only after a successful save, as writing the file would renew its
    // modification time.
    if (!CTrimletDoc::SavePicture(img, target, &result.cause, options.jpeg, &written))
        result.outcome = outcomeWriteFailed;
    else if (options.bKeepDate)
        SetModificationTime(target, TimeTaken(img, source));
    result.bOverLimit = !written.bFits;
    return result;
}

// The base class is initialised before the members, so Ticket() is read before to is moved from.
CResizeJob::CResizeJob(int nIndex, QString source, QString target, CopyOptions options,
                       std::shared_ptr<std::atomic_bool> pStop, ResizeReceiver::Address to)
    : CPoolJob(to.Ticket()), m_nIndex(nIndex), m_strSource(std::move(source)), m_strTarget(std::move(target)),
      m_options(options), m_pStop(std::move(pStop)), m_to(std::move(to))
{
}

void CResizeJob::Work()
{
    // A default result already says outcomeDropped, so a stopped job skips the work yet still
    // reports. A job past this check runs to its end.
    const ResizeResult result = *m_pStop ? ResizeResult{} : ResizePicture(m_strSource, m_strTarget, m_options, true);
    // A failed write stops the batch at once: the jobs queued after it are dropped.
    if (result.outcome == outcomeWriteFailed)
        *m_pStop = true;
    Report(m_to.Delivery({m_nIndex, result}));
}
