// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of copies, made by the "Name copies" pattern: {name} the picture's name without
// its ending, {date} the day it was taken (YYYY-MM-DD), {time} the time of day (HHMMSS),
// {counter} its place in the batch ({counter:3} gives 001), {folder} the name of the folder
// holding it, {size} the copy's WIDTHxHEIGHT. The ending is always ".jpg".
#include "framework/Rect.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

// Today's names: a JPEG's copy keeps the picture's name, any other gets the ending ".jpg".
inline const QString kDefaultNamePattern = QStringLiteral("{name}");

// What a copy's name may be made of.
struct CopyNameFields {
    QString picture;     // the picture's path inside the Originals folder
    QString folder;      // the name of the folder holding it
    QDateTime taken;     // when it was taken (the file's time when the picture does not say)
    int nCounter = 1;    // its place in the batch, from 1
    QSize size;          // the copy's size
};

// The copy's name by pattern. The default pattern gives CopyName of the picture's name.
QString PatternedCopyName(const QString& pattern, const CopyNameFields& fields);

// Whether the pattern needs each picture read: its time taken or its copy's size.
bool PatternReadsPictures(const QString& pattern);

// Why pattern cannot name the copies of a batch, for the user: it could give an empty name or
// a path, has a token not known here, or has neither {name} nor {counter}, so that two
// pictures could get one name. Empty when it can.
QString NamePatternProblem(const QString& pattern);

// The fields of the picture named picture (inside originals), nCounter in its batch, fitted
// into rcBox; the picture is read only when bRead (for the time taken and the copy's size).
// Reads the disk: for a worker, apart from a single picture.
CopyNameFields ReadNameFields(const QString& originals, const QString& picture, int nCounter, CRect rcBox, bool bRead);

// The copy names of pictures in batch order, as ReadNameFields finds them for the pattern.
QStringList PatternedCopyNames(const QString& pattern, const QString& originals, const QStringList& pictures, CRect rcBox);
