// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building and taking apart file paths. Paths use "/"; the root "/" plays the part of a
// drive: it is its own folder part and has no name part.
#include <QString>

// The folder and the name with one "/" between them, unless the folder is empty or already
// ends with "/". Nothing else is normalised.
QString JoinPath(const QString& folder, const QString& name);
// The text before the last "/", or "/" when that is the only one; empty without a "/".
QString GetFolderPart(const QString& path);
// The text after the last "/", or the whole path without a "/".
QString GetNamePart(const QString& path);
// The path of path inside folder, as both are spelled ("sub/a.jpg" for folder/sub/a.jpg); a
// relative path stays as it is, and any other full path gives its name part.
QString RelativeName(const QString& folder, const QString& path);
// Makes a folder and any missing folders above it. True when it exists afterwards (or
// something of that name already did); false for an empty path or a folder that cannot be made.
bool CreateFolderPath(const QString& folder);
