// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file only when it is a regular file (or a link to one). Anything else named like a
// picture is never opened: opening a FIFO blocks until a writer comes, which may be never, and
// a device such as /dev/zero reads without end. The program's thread must never wait on either.
#include <QFile>
#include <QString>

// Opens file for reading at path when path is a regular file or a link to one; false, with
// file closed, for anything else (missing, a folder, a FIFO, a device, a socket, a dangling
// link or a link loop) and when it cannot be read. Never blocks.
bool OpenRegularFile(QFile& file, const QString& path);

// Why OpenRegularFile failed.
enum class OpenFailure { none, missing, denied, notRegular, other };

// The same, telling why it failed: missing (the file or a folder on its path is not there),
// denied (no permission to read it or to reach it), notRegular, or other.
OpenFailure OpenRegularFileOrSayWhy(QFile& file, const QString& path);
