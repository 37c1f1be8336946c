// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A copy keeps its picture's date: its file's modification time is the time the picture was
// taken, so that galleries sort copies as they sort the pictures. Safe on any thread.
#include <FreeImagePlus.h>
#include <QDateTime>
#include <QString>

// When the picture img, read from the file original, was taken: its Exif time taken, else the
// file's modification time; invalid when neither is known.
QDateTime TimeTaken(const fipImage& img, const QString& original);

// Sets the modification time of the file at path; false when it cannot be set.
bool SetModificationTime(const QString& path, const QDateTime& time);
