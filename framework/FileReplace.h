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
// renamed over path, so a failure or a crash leaves any old file whole and no temporary
// file behind. A link at path is itself replaced, never written through. A replaced file's
// permissions are kept, and its owner and group where the process may set them. A folder,
// another special file or a file whose owner's write bit is clear is refused. False, with
// the cause in *pCause when given, when nothing was written.
bool ReplaceFile(const QString& path, const QByteArray& data, QString* pCause = nullptr);
