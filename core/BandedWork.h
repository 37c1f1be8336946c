// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work the user waits for, cut into pieces that run at once on the application's thread pool
// and on the calling thread: the call returns when every piece is done.
#include <functional>

// Runs piece(0) to piece(nPieces - 1), each once, and returns when all are done. Whoever is
// free takes the next piece not yet taken, the calling thread too, so the work gets done even
// while the pool is busy with other jobs; with a pool of one thread the calling thread does it
// all, in order. Pieces run at the same time: each may read what the others read, but write
// only what no other piece touches. The calling thread runs no events while it waits, so what
// it holds (the document's picture, say) stays as it is until the call returns.
void RunPieces(int nPieces, const std::function<void(int nPiece)>& piece);

// Runs work(nFirst, nLast) over the range 0 to nCount, cut into one band per thread of the
// pool, each at least nMinBand long (one band when the range is short), as RunPieces runs
// pieces.
void RunInBands(int nCount, int nMinBand, const std::function<void(int nFirst, int nLast)>& work);
