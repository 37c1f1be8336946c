// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The copy of a picture shown in Size to Fit, made from a reduced-size decode: it is ready
// long before the full picture is.
#include "core/PictureReader.h"
#include "core/PictureSwap.h"
#include "framework/FileIdentity.h"
#include "framework/Rect.h"

#include <FreeImagePlus.h>
#include <QSize>
#include <QString>

struct DisplayCopy {
    fipImage img;       // the picture fitted into the view, with the read's damage mark
    fipImage full;      // the full picture, when the decode was full size already; else empty
    QSize sizeFull;     // the full picture's size, upright
    double dScale = 0;  // img's size / the full size, as the document's m_dScale
    ReadReport report;  // what reading the file found: its format, size on disk, any problem
    FileIdentity id;    // the file as it was just before it was read
    bool bCoarse = false;  // img was enlarged from a first look smaller than itself
    bool bUnusableProfile = false;  // the picture's profile cannot be used: its colours are taken as sRGB
};

// Exchanges two display copies without copying their pixels.
inline void SwapDisplayCopies(DisplayCopy& a, DisplayCopy& b)
{
    SwapPictures(a.img, b.img);
    SwapPictures(a.full, b.full);
    std::swap(a.sizeFull, b.sizeFull);
    std::swap(a.dScale, b.dScale);
    std::swap(a.report, b.report);
    std::swap(a.id, b.id);
    std::swap(a.bCoarse, b.bCoarse);
    std::swap(a.bUnusableProfile, b.bUnusableProfile);
}

// The size of the display copy of a picture of sizeFull in rcView, and its factor in dScale:
// scaled by the fit factor of the view as it stands; unscaled when the picture fits (factor
// 1) or the view has no room (factor 0).
QSize DisplaySize(QSize sizeFull, const CRect& rcView, double& dScale);

// Makes copy img shrunk to size (a copy as it is when it has that size already), in the
// screen's colours and with the screen's profile; img is only read.
void MakeDisplayCopy(fipImage& img, QSize size, fipImage& copy);
// As MakeDisplayCopy, at the least cost and on the calling thread alone, for a picture only
// glanced at: by area averaging, a little softer on a short way.
void MakeGlanceCopy(fipImage& img, QSize size, fipImage& copy);

// Whether img is a colour picture whose profile cannot be used, so that it is shown and
// copied for the web as if it were sRGB.
bool HasUnusableProfile(const fipImage& img);

// Reads the picture at path at the smallest JPEG scale that still covers its fitted size and
// shrinks it to exactly that size; from a first look (ReadDetail) when detail says so, which
// may be smaller and is then enlarged (copy.bCoarse). False, with the reason in copy.report,
// when the file is not a readable picture.
bool LoadDisplayCopy(DisplayCopy& copy, const QString& path, const CRect& rcView, ReadDetail detail = ReadDetail::cover);
