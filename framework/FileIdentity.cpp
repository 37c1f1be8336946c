// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <sys/stat.h>

// Each answer comes from a fresh stat through links, nothing being cached; the same-file test
// compares two such answers, and the folder test applies it to a resolved file's parent.
FileIdentity ReadFileIdentity(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

bool IsSameFile(const QString& a, const QString& b)
{
    const FileIdentity idA = ReadFileIdentity(a);
    const FileIdentity idB = ReadFileIdentity(b);
    // Size and time are left out, so a file that grows between the two reads still matches itself.
    if (idA.IsValid() && idB.IsValid())
        return idA.device == idB.device && idA.inode == idB.inode;
    // Also reached when only one path could be read; two empty paths never match.
    return !a.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

bool IsInFolder(const QString& path, const QString& folder)
{
    // Resolved before its parent is taken: a link /a/x to /b/y counts as in /b, not /a.
    const QString file = QFileInfo(path).canonicalFilePath();
    return !file.isEmpty() && IsSameFile(QFileInfo(file).path(), folder);
}

int LinkCount(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    // Capped, since nlink_t can be wider than int.
    return int(std::min<nlink_t>(st.st_nlink, INT_MAX));
}
