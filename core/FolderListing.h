// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What showing a folder needs of the disk, read in one pass each: the pictures of the Originals
// folder in the folder's natural order (with its sub-folders when they are included), and the
// entries of the Processed folder and of its mirrored sub-folders, where their copies are.
// Functions of the disk only, for a worker thread (RunAside).
#include "core/FolderNames.h"

#include <QHash>
#include <QStringList>

struct PictureNames {
    // Each picture's path relative to the listed folder: its bare name, or "sub/folder/name"
    // for a picture of a sub-folder. The folder's own pictures come first, then each
    // sub-folder's, the folders depth first in natural order.
    QStringList names;
    int nLeftOut = 0;  // picture files not listed: their names are not valid UTF-8
};

// The picture files of folder (CPictureList with every picture ending). With bSubFolders also
// those of its sub-folders at any depth, leaving out hidden folders and skipFolders (where the
// copies go); a folder reached twice, by links, is listed once, so a loop of links ends.
PictureNames ListPictures(const QString& folder, bool bSubFolders = false, const QStringList& skipFolders = {});

// Where the copies of the pictures of one sub-folder of the Originals folder go, and what is
// there already.
struct CopyFolder {
    QString path;      // the mirrored folder in the Processed folder; empty when refused
    QString relative;  // its path inside the Processed folder, as spelled on disk; "" for itself
    QString cause;     // why no copy may be written there
    CFolderNames names;
};
// By the pictures' sub-folder, relative to the Originals folder ("" for the folder itself).
using CopyListings = QHash<QString, CopyFolder>;

// The folders of processed where the copies of pictures go (relative names as ListPictures
// gives them), each with its entries; none listed where processed is not a folder, or is the
// Originals folder itself, which holds no copies of its own pictures.
CopyListings ListCopies(const QString& processed, const QString& originals, const QStringList& pictures);
