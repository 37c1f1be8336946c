// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What showing a folder needs of the disk, read in one pass each: the pictures of the Originals
// folder in the folder's natural order, and the entries of the Processed folder, where their
// copies are. Functions of the disk only, for a worker thread (RunAside).
#include "core/FolderNames.h"

#include <QStringList>

struct PictureNames {
    QStringList names;
    int nLeftOut = 0;  // picture files not listed: their names are not valid UTF-8
};

// The picture files of folder (CPictureList with every picture ending).
PictureNames ListPictures(const QString& folder);

// The entries of the Processed folder; none when it is not a folder, or is the Originals
// folder itself, which holds no copies of its own pictures.
CFolderNames ListCopies(const QString& processed, const QString& originals);
