// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paths.h"

#include <QDir>
#include <QFileInfo>

// Handles "/"-separated paths as plain text; only folder creation touches the disk. The split at
// the last "/" is shared: RelativeName falls back on the name part, and CreateFolderPath climbs by
// folder parts until a folder can be made or exists, then makes the missing ones on the way back
// down.
QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

QString GetFolderPart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString GetNamePart(const QString& path)
{
    // Without a "/", lastIndexOf gives -1, so the cut starts at 0 and keeps the whole path.
    return path.mid(path.lastIndexOf('/') + 1);
}

QString RelativeName(const QString& folder, const QString& path)
{
    if (!path.startsWith('/'))
        return path;
    // The closing "/" keeps folder "/a/b" from matching "/a/bc/x.jpg".
    const QString prefix = folder.endsWith('/') ? folder : folder + "/";
    if (!folder.isEmpty() && path.startsWith(prefix) && path.size() > prefix.size())
        return path.mid(prefix.size());
    return GetNamePart(path);
}

namespace {

// Creates one folder; an entry of that name that is already there counts as success.
bool makeFolder(const QString& folder)
{
    return QDir().mkdir(folder) || QFileInfo::exists(folder);
}

}  // namespace

bool CreateFolderPath(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    if (GetNamePart(folder).isEmpty())
        return true;
    if (makeFolder(folder))
        return true;
    if (!CreateFolderPath(GetFolderPart(folder)))
        return false;
    return makeFolder(folder);
}
