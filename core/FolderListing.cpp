// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FolderListing.h"

#include "core/PictureFormats.h"
#include "core/PictureList.h"
#include "framework/FileIdentity.h"

#include <QFileInfo>

PictureNames ListPictures(const QString& folder)
{
    PictureNames pictures;
    CPictureList list(folder);
    list.Start(kPictureFiles, 0);
    for (QString name; list.GetNext(name);)
        pictures.names << name;
    pictures.nLeftOut = list.LeftOut();
    return pictures;
}

CFolderNames ListCopies(const QString& processed, const QString& originals)
{
    if (!QFileInfo(processed).isDir() || IsSameFile(processed, originals))
        return {};
    return CFolderNames(processed);
}
