// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file system says a file or folder is: its identity (device and inode) and its state
// when it was read, so that two spellings of one folder, and a file changed behind our back,
// are recognised whatever their names say.
#include <QString>
#include <QtGlobal>

// A file as it was when read, through any links. Two equal identities mean the same file,
// unchanged in size and modification time. A missing file has no identity.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;

    bool IsValid() const { return size >= 0; }
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file or folder path leads to; invalid when there is none.
FileIdentity ReadFileIdentity(const QString& path);

// Whether a and b are one file or folder, also by another spelling: a trailing "/", "..",
// a link or a bind mount. Paths that do not exist are the same only when they read the same
// once cleaned of "." and "..".
bool IsSameFile(const QString& a, const QString& b);

// Whether path, after links, leads to an existing file directly in folder.
bool IsInFolder(const QString& path, const QString& folder);

// How many names (hard links) the file or folder path leads to has; 0 when there is none.
int LinkCount(const QString& path);
