// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file probe: whether a path is a file that can be read, and whether it may be written.
#include <QString>

enum class FileState {
    // A read-only file (its owner's write bit clear, or its folder taking no writes:
    // FolderWriteProblem) or one whose status cannot be read.
    fileReadOnly = -1,
    // The path cannot be opened for reading (missing, a folder, not readable) or is not a
    // regular file or a link to one (a FIFO, a device, a socket, a dangling link).
    fileCannotOpen = 0,
    // A readable file that our writes may replace.
    fileWritable = 1,
};
using enum FileState;

// pnSize, when given, receives the low 32 bits of the file's size (0 unless the file could
// be opened).
FileState GetFileState(const QString& path, int* pnSize = nullptr);

// Why the file at path cannot be read for a rewrite: there is no permission to read it (its
// owner's read bit is clear, which binds everyone, root included, as the write bit does, or
// the user may not read it), or the system's reason; empty when it can be read.
QString FileReadProblem(const QString& path);
