// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FolderListing.h"

#include "core/Paths.h"
#include "core/PictureFormats.h"
#include "core/PictureList.h"
#include "core/WriteTarget.h"
#include "framework/FileIdentity.h"

#include <QFileInfo>
#include <QSet>

namespace {

// Lists the pictures of folder, named from the Originals folder by prefix, then walks its
// sub-folders; visited holds the folders listed so far, by their place after links.
void ListTree(const QString& folder, const QString& prefix, const QStringList& skipFolders, QSet<QString>& visited,
              PictureNames& pictures)
{
    for (const QString& skip : skipFolders) {
        if (!skip.isEmpty() && IsSameFile(folder, skip))
            return;
    }
    // A link to a folder listed already, or to one above it, is not followed again.
    const QString place = QFileInfo(folder).canonicalFilePath();
    if (place.isEmpty() || visited.contains(place))
        return;
    visited.insert(place);
    CPictureList list(folder);
    list.Start(kPictureFiles, 0);
    for (QString name; list.GetNext(name);)
        pictures.names << prefix + name;
    pictures.nLeftOut += list.LeftOut();
    list.Start(QStringLiteral("*"), 1);  // hidden folders never match
    for (QString name; list.GetNext(name);)
        ListTree(JoinPath(folder, name), prefix + name + "/", skipFolders, visited, pictures);
}

}  // namespace

PictureNames ListPictures(const QString& folder, bool bSubFolders, const QStringList& skipFolders)
{
    PictureNames pictures;
    if (bSubFolders) {
        QSet<QString> visited;
        ListTree(folder, QString(), skipFolders, visited, pictures);
        return pictures;
    }
    CPictureList list(folder);
    list.Start(kPictureFiles, 0);
    for (QString name; list.GetNext(name);)
        pictures.names << name;
    pictures.nLeftOut = list.LeftOut();
    return pictures;
}

CopyListings ListCopies(const QString& processed, const QString& originals, const QStringList& pictures)
{
    CopyListings listings;
    const bool bListed = QFileInfo(processed).isDir() && !IsSameFile(processed, originals);
    for (const QString& picture : pictures) {
        const QString subFolder = GetFolderPart(picture);
        if (listings.contains(subFolder))
            continue;
        const MirrorFolder mirror = ResolveMirrorFolder(processed, subFolder);
        CopyFolder& copies = listings[subFolder];
        copies.path = mirror.path;
        copies.relative = mirror.relative;
        copies.cause = mirror.cause;
        if (bListed && !mirror.path.isEmpty())
            copies.names = CFolderNames(mirror.path);
    }
    return listings;
}
