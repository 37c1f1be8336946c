// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One picture of Resize All as a job for a worker thread: read the original fitted into the
// size box, write the copy. It touches only its own picture and files, and hands its outcome
// to the batch's receiver on the window's thread.
#include "core/PictureIO.h"
#include "framework/PoolJob.h"
#include "framework/Rect.h"

#include <QString>
#include <atomic>
#include <memory>

enum ResizeOutcome : int {
    outcomeWritten,      // the copy is on disk, whole
    outcomeUnreadable,   // the original is not a picture that can be read; nothing written
    outcomeWriteFailed,  // the copy could not be written; any old copy is as it was
    outcomeDropped,      // the batch was stopped before the job started; nothing touched
};

struct ResizeResult {
    ResizeOutcome outcome = outcomeDropped;
    QString cause;  // why a write failed, naming the file or folder
    bool bOverLimit = false;  // written, but over the size limit even at the lowest quality
    bool bDamaged = false;    // the original decoded with damage (PictureDamage)
    // The original as the job decoded it, reduced for the box, when it was read: the window
    // shows it while the batch runs instead of reading the picture once more.
    std::shared_ptr<fipImage> pRead;
};

// How a job writes its copy: into the box, encoded as jpeg says, with the picture's time taken
// as the file's modification time when bKeepDate.
struct CopyOptions {
    CRect rcBox;
    JpegOptions jpeg;
    bool bKeepDate = false;
};

// The work of one job, on the calling thread; target is the resolved path of the copy. The
// result holds the picture read only when bKeepRead.
ResizeResult ResizePicture(const QString& source, const QString& target, const CopyOptions& options,
                           bool bKeepRead = false);

// What a job reports: the outcome of the batch's picture nIndex.
struct ResizeReport {
    int nIndex = 0;
    ResizeResult result;
};
using ResizeReceiver = CJobReceiver<ResizeReport>;

class CResizeJob : public CPoolJob {
public:
    // pStop, once set, drops the job if it has not started yet; a failed write sets it. Every
    // job reports, dropped or not.
    CResizeJob(int nIndex, QString source, QString target, CopyOptions options, std::shared_ptr<std::atomic_bool> pStop,
               ResizeReceiver::Address to);

private:
    void Work() override;

    int m_nIndex;
    QString m_strSource;
    QString m_strTarget;
    CopyOptions m_options;
    std::shared_ptr<std::atomic_bool> m_pStop;
    ResizeReceiver::Address m_to;
};
