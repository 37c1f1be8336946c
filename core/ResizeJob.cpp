#include "core/ResizeJob.h"

#include "core/FittedPicture.h"
#include "core/TrimletDoc.h"

#include <QMetaObject>
#include <QObject>

ResizeResult ResizePicture(const QString& source, const QString& target, CRect rcBox, const JpegOptions& jpeg)
{
    fipImage img;
    if (!LoadPictureFitted(img, source, rcBox))
        return {outcomeUnreadable, {}};
    ResizeResult result{outcomeWritten, {}};
    JpegWritten written;
    if (!CTrimletDoc::SavePicture(img, target, &result.cause, jpeg, &written))
        result.outcome = outcomeWriteFailed;
    result.bOverLimit = !written.bFits;
    return result;
}

CResizeJob::CResizeJob(int nIndex, QString source, QString target, CRect rcBox, JpegOptions jpeg,
                       std::shared_ptr<std::atomic_bool> pStop, QObject* pReceiver, Report report)
    : m_nIndex(nIndex), m_strSource(std::move(source)), m_strTarget(std::move(target)), m_rcBox(rcBox), m_jpeg(jpeg),
      m_pStop(std::move(pStop)), m_pReceiver(pReceiver), m_report(std::move(report))
{
    setAutoDelete(true);
}

void CResizeJob::run()
{
    const ResizeResult result = *m_pStop ? ResizeResult{} : ResizePicture(m_strSource, m_strTarget, m_rcBox, m_jpeg);
    // A failed write stops the batch at once: the jobs queued after it are dropped.
    if (result.outcome == outcomeWriteFailed)
        *m_pStop = true;
    QMetaObject::invokeMethod(m_pReceiver, [report = m_report, nIndex = m_nIndex, result] { report(nIndex, result); },
                              Qt::QueuedConnection);
}
