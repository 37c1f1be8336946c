// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a picture already scaled down into a size box turned to its orientation, the way
// Resize All writes its copies: fast, and at exactly the size fitting the full picture gives.
#include "framework/Rect.h"

#include <FreeImagePlus.h>
#include <QSize>
#include <QString>

// The size a picture of pictureSize gets when it is fitted into rcBox turned to its
// orientation: the box's longer side goes along the picture's longer side (a square picture
// counts as upright), the factor is the smaller of the two, and each side is its length times
// the factor, rounded, but at least 1. A picture that fits already, or a box without room,
// keeps its size: nothing is ever enlarged.
QSize FittedSize(QSize pictureSize, CRect rcBox);

// The full size of a picture as read, upright, also when it was decoded at a reduced size.
QSize FullPictureSize(const fipImage& img);
// Marks img, read smaller than the picture it stands for, with that picture's size as stored
// (upright or not as img is), as a JPEG decoded at a reduced size carries it.
void MarkFullSize(fipImage& img, QSize stored);

// Reads the picture at path, upright, scaled into rcBox turned to its orientation, at exactly
// FittedSize of its full size. A JPEG is decoded at a reduced size where that is enough; the
// picture as decoded, before it was fitted, goes into *pRead when given. False, with an empty
// image, when the file cannot be read as a picture.
bool LoadPictureFitted(fipImage& img, const QString& path, CRect rcBox, fipImage* pRead = nullptr);
