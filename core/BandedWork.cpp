// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BandedWork.h"

#include "framework/PoolJob.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// What the calling thread and the pool's jobs share. A job that starts only after the caller
// has returned finds no piece left and touches nothing else.
class CPieces {
public:
    CPieces(int nCount, std::function<void(int)> piece) : m_nCount(nCount), m_piece(std::move(piece)) {}

    // Takes and runs pieces until none is left to take.
    void RunSome()
    {
        for (int nPiece = m_nNext++; nPiece < m_nCount; nPiece = m_nNext++) {
            m_piece(nPiece);
            {
                const std::lock_guard lock(m_mutex);
                ++m_nDone;
            }
            m_cvDone.notify_all();
        }
    }

    void WaitForAll()
    {
        std::unique_lock lock(m_mutex);
        m_cvDone.wait(lock, [this] { return m_nDone == m_nCount; });
    }

private:
    const int m_nCount;
    const std::function<void(int)> m_piece;
    std::atomic<int> m_nNext{0};
    std::mutex m_mutex;
    std::condition_variable m_cvDone;
    int m_nDone = 0;  // guarded by m_mutex
};

// The named job of the thread pool that takes pieces alongside the calling thread.
class CPieceJob : public CPoolJob {
public:
    explicit CPieceJob(std::shared_ptr<CPieces> pieces) : m_pieces(std::move(pieces)) {}

private:
    void Work() override { m_pieces->RunSome(); }

private:
    const std::shared_ptr<CPieces> m_pieces;
};

}  // namespace

void RunPieces(int nPieces, const std::function<void(int nPiece)>& piece)
{
    if (nPieces <= 0)
        return;
    const auto pieces = std::make_shared<CPieces>(nPieces, piece);
    // The calling thread is one of the hands.
    const int nHelpers = std::min(nPieces, CPoolJob::Pool().maxThreadCount()) - 1;
    for (int i = 0; i < nHelpers; ++i)
        CPoolJob::Start(new CPieceJob(pieces), JobPriority::waitedFor);
    pieces->RunSome();
    pieces->WaitForAll();
}

void RunInBands(int nCount, int nMinBand, const std::function<void(int nFirst, int nLast)>& work)
{
    if (nCount <= 0)
        return;
    const int nBands = std::clamp(nCount / std::max(1, nMinBand), 1, CPoolJob::Pool().maxThreadCount());
    RunPieces(nBands, [&](int nBand) {
        work(int(qint64(nCount) * nBand / nBands), int(qint64(nCount) * (nBand + 1) / nBands));
    });
}
