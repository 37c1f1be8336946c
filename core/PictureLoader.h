// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the document waits for of the selected picture: what is shown of it first (its display
// copy, or the full picture in True Size) and then its full picture, each decoded by a load
// job while the window goes on. One load at a time: starting another drops the one before,
// whose result is never delivered. Window's thread only.
#include "core/LoadJob.h"

#include <FreeImagePlus.h>
#include <QString>
#include <functional>
#include <memory>

class CPictureLoader {
public:
    // onLoaded receives the result of the load, or false when it could not be decoded (the
    // reason in result.report), on the window's thread: when its job reports back, or at once
    // from Wait.
    explicit CPictureLoader(std::function<void(bool bOk, DisplayCopy& result)> onLoaded);
    ~CPictureLoader();
    CPictureLoader(const CPictureLoader&) = delete;
    CPictureLoader& operator=(const CPictureLoader&) = delete;

    // Starts decoding the picture at path: whole, or its display copy for rcView.
    void Start(CLoadTask::Kind kind, const QString& path, const CRect& rcView = {});
    // Takes over a task started elsewhere (a picture prepared ahead), delivered as its own.
    void Follow(std::shared_ptr<CLoadTask> task);
    // Drops the picture being decoded, if any.
    void Cancel();
    bool IsLoading() const { return m_task != nullptr; }
    // Delivers the picture being decoded now, waiting for it as long as it takes. False
    // when it could not be decoded.
    bool Wait();

private:
    bool Deliver();

    const std::function<void(bool, DisplayCopy&)> m_onLoaded;
    LoadReceiver m_receiver;
    std::shared_ptr<CLoadTask> m_task;
    std::shared_ptr<CJobTicket> m_ticket;  // the job's on m_task
};
