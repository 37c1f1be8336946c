// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handing a decoded picture over without copying its pixels: the library's wrapper copies on
// assignment, which for a 24-megapixel picture costs a fresh 72 MB and the time to fill it.
#include <FreeImagePlus.h>
#include <utility>

// Exchanges the pictures a and b hold, with their format and change flags.
inline void SwapPictures(fipImage& a, fipImage& b)
{
    struct Members : fipImage {
        static void Swap(fipImage& x, fipImage& y)
        {
            std::swap(x.*(&Members::_dib), y.*(&Members::_dib));
            std::swap(x.*(&Members::_fif), y.*(&Members::_fif));
            std::swap(x.*(&Members::_bHasChanged), y.*(&Members::_bHasChanged));
        }
    };
    Members::Swap(a, b);
}
