// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bytes of our own that travel with a picture through the image library's copies, crops,
// turns and scalings: custom metadata tags, which the library's writers ignore.
#include <FreeImagePlus.h>
#include <QByteArray>

// Sets the tag key of img to data; empty data removes it.
void SetPictureTag(fipImage& img, const char* key, const QByteArray& data);
// The tag key of img; empty when it has none.
QByteArray PictureTag(const fipImage& img, const char* key);
