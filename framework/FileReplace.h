// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file safely: whether a folder takes our writes, and an atomic replace that never
// follows a link and keeps what the replaced file had. Causes name the file or folder and
// the reason, in one line, for the second line of a message.
#include <QByteArray>
#include <QString>

// Why our writes may not go into folder: it is missing or not a folder, its owner's write bit
// is clear, it is on a read-only mount, or the user may not write it. These bind root too,
// as a write-protected card or folder should. Empty when it takes writes.
QString FolderWriteProblem(const QString& folder);

// Writes data to path: into a temporary file in the same folder, flushed to disk, then
// renamed over path, and the folder flushed too (fsync on the folder), so a failure or a
// crash leaves any old file whole and no temporary file behind, and a power cut after it
// returns cannot undo the rename. A link at path is itself replaced, never written through.
// A replaced file's permissions are kept, its owner and group where the process may set
// them, and its extended attributes of the user's namespace (desktop tags, comments,
// ratings) and its access control list. A folder, another special file or a file whose
// owner's write bit is clear is refused. False, with the cause in *pCause when given, when
// nothing was written.
bool ReplaceFile(const QString& path, const QByteArray& data, QString* pCause = nullptr);

// For tests: called on the writing thread with the folder each time ReplaceFile has flushed
// a folder after its rename; nullptr for none.
using FolderSyncObserver = void (*)(const QString& folder);
void SetFolderSyncObserver(FolderSyncObserver observer);
