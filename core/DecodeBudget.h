// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memory the pictures decoded at once may take. Every decode asks for what its picture
// needs before it starts and waits while other decodes hold the rest, so that Resize All over
// large pictures runs them one or two at a time instead of all at once. A decode alone always
// runs, whatever it needs: the budget orders decodes, it refuses none.
#include <QtGlobal>
#include <atomic>
#include <mutex>

class CMemoryBudget {
public:
    explicit CMemoryBudget(quint64 nBytes) : m_nBytes(nBytes) {}

    // Waits until nBytes fit beside what is held, or nothing is held, and takes them.
    void Acquire(quint64 nBytes);
    void Release(quint64 nBytes);

private:
    const quint64 m_nBytes;
    std::mutex m_mutex;
    quint64 m_nHeld = 0;  // guarded by m_mutex
    // Counts the releases; a decode that does not fit waits for it to move on. Waited on as an
    // atomic, whose order the thread sanitizer follows.
    std::atomic<unsigned> m_nReleases{0};
};

// The decoders' budget: a quarter of the machine's memory.
CMemoryBudget& DecodeBudget();

// What decoding a picture of nPixels costs at its peak: the decoded picture, of nDecodedBytes
// a pixel, and one 24-bit picture beside it: the copy a turn upright makes, or the RGB picture
// a CMYK one (4 bytes a pixel) is converted into.
constexpr quint64 DecodeBytes(quint64 nPixels, unsigned nDecodedBytes = 3)
{
    return (nDecodedBytes + 3) * nPixels;
}

// Holds a share of the decoders' budget while it lives.
class CDecodeAllowance {
public:
    explicit CDecodeAllowance(quint64 nPixels, unsigned nDecodedBytes = 3) : m_nBytes(DecodeBytes(nPixels, nDecodedBytes))
    {
        DecodeBudget().Acquire(m_nBytes);
    }
    ~CDecodeAllowance() { DecodeBudget().Release(m_nBytes); }
    CDecodeAllowance(const CDecodeAllowance&) = delete;
    CDecodeAllowance& operator=(const CDecodeAllowance&) = delete;

private:
    const quint64 m_nBytes;
};
