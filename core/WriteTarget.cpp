// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WriteTarget.h"

#include "core/FolderNames.h"
#include "core/Paths.h"
#include "framework/FileIdentity.h"
#include "framework/FileProbe.h"
#include "framework/FileReplace.h"
#include "framework/ShownName.h"
#include "framework/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

// Works out which path a write really lands on, or the text that tells the user why it cannot. A
// name is first matched to an entry that differs only in case, and links are then resolved against
// the folder they must stay in. The two resolvers treat a link leading out differently: for a file
// the link itself becomes the target, for a folder on the way the whole path is refused. Results
// describe the disk, or the listing passed in, as it was at the time of the call.
QString ReplaceQuestion(const QString& name)
{
    return LoadString(IDS_FILE_EXISTS) + "\n" + ShownName(name);
}

QString ExistingSpelling(const QString& folder, const QString& name)
{
    const QFileInfo exact(JoinPath(folder, name));
    // exists() follows links and is false for a dangling one, so isSymLink is asked as well. An
    // exact match wins here even when another entry differs only in case.
    if (exact.exists() || exact.isSymLink())
        return name;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString entry = it.nextFileInfo().fileName();
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

namespace {

WriteTarget Refused(const QString& cause)
{
    // path stays empty, which is how a caller recognises a refusal.
    WriteTarget target;
    target.cause = cause;
    return target;
}

}  // namespace

bool IsValidFileName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith('.') && !name.contains('/');
}

WriteTarget ResolveCopyTarget(const QString& folder, const QString& name, const CFolderNames* pListed)
{
    if (!QDir::isAbsolutePath(folder))
        return Refused(QCoreApplication::translate("WriteTarget", "%1: The folder is not a full path.").arg(ShownName(folder)));
    if (!IsValidFileName(name))
        return Refused(QCoreApplication::translate("WriteTarget", "%1: This is not a valid file name.").arg(ShownName(name)));
    WriteTarget target;
    target.name = pListed ? pListed->Spelling(name) : ExistingSpelling(folder, name);
    target.path = JoinPath(folder, target.name);
    // The listing is trusted over the disk here: path is returned without being probed, and nState
    // keeps its initial fileCannotOpen.
    if (pListed && !pListed->Holds(target.name))
        return target;  // nothing there, as listed
    const QFileInfo info(target.path);
    if (!info.isSymLink()) {
        target.nState = GetFileState(target.path);
    } else if (IsInFolder(target.path, folder)) {
        // Writing to the link's own path could replace the link, so path moves on to the file it
        // leads to. With a.jpg linking to b.jpg, path ends in b.jpg while name stays a.jpg.
        target.path = info.canonicalFilePath();
        target.nState = GetFileState(target.path);
    } else {
        // The link itself is replaced, which takes only a folder that takes writes.
        target.nState = FolderWriteProblem(folder).isEmpty() ? fileWritable : fileReadOnly;
    }
    return target;
}

MirrorFolder ResolveMirrorFolder(const QString& processed, const QString& subFolder)
{
    MirrorFolder mirror{processed, {}, {}};
    if (subFolder.isEmpty())
        return mirror;
    // A link on the way is followed only while it stays inside the Processed folder: copies
    // never land among the originals, or anywhere else, through a link.
    const QString inside = QFileInfo(processed).canonicalFilePath();
    for (const QString& part : subFolder.split('/')) {
        // Each part is looked up in the folder found for the part before it, so case is matched
        // level by level. A folder not made yet has no entries, and the part is kept as given.
        const QString spelled = ExistingSpelling(mirror.path, part);
        const QString next = JoinPath(mirror.path, spelled);
        mirror.relative = JoinPath(mirror.relative, spelled);
        mirror.path = next;
        const QFileInfo info(next);
        if (!info.isSymLink())
            continue;
        const QString target = info.canonicalFilePath();
        // The added slash keeps a sibling such as /p/Processed2 from passing as inside
        // /p/Processed. A dangling link has an empty canonical path and is refused too.
        if (inside.isEmpty() || !(target == inside || target.startsWith(inside + "/")))
            return {{}, mirror.relative,
                    QCoreApplication::translate("WriteTarget", "%1: The folder is a link that leads out of the Processed folder.")
                        .arg(ShownName(next))};
        // Later parts continue from the link's destination, while relative keeps the link's own
        // name.
        mirror.path = target;
    }
    return mirror;
}

QString FolderSettingProblem(const QString& folder)
{
    if (folder.isEmpty())
        return QCoreApplication::translate("WriteTarget", "No folder is given.");
    if (!QDir::isAbsolutePath(folder))
        return QCoreApplication::translate("WriteTarget", "%1: The folder must be a full path, beginning with \"/\".")
            .arg(ShownName(folder));
    const QString cleaned = QDir::cleanPath(folder);
    QString existing = cleaned;
    // Climbs to the nearest ancestor that exists: for /a/b/c with only /a present, it stops at /a.
    // The absolute path required above means the climb can end at the root.
    while (!QFileInfo::exists(existing))
        existing = GetFolderPart(existing);
    if (!QFileInfo(existing).isDir())
        return QCoreApplication::translate("WriteTarget", "%1: This is a file, not a folder.").arg(ShownName(existing));
    // The two differ only when the folder has yet to be made, so an existing folder is not checked
    // for writing here.
    if (existing != cleaned && !FolderWriteProblem(existing).isEmpty())
        //: %1 is the folder, %2 why its parent takes no new folder.
        return QCoreApplication::translate("WriteTarget", "%1: The folder cannot be made. %2")
            .arg(ShownName(cleaned), FolderWriteProblem(existing));
    return {};
}

QString WithCause(const QString& message, const QString& cause)
{
    return cause.isEmpty() ? message : message + "\n" + cause;
}
