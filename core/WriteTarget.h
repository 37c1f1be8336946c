// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's writes land: inside the chosen folder, under the name of a file already
// there that differs only in letter case, never through a link that leads out of the folder,
// never relative to the working folder. Functions of paths only, safe on any thread.
#include "framework/FileProbe.h"

#include <QString>

class CFolderNames;

// The file a write goes to, or why there is none.
struct WriteTarget {
    QString path;  // the file to write; empty when the write is refused
    QString name;  // its name in the folder, in the spelling of a file already there
    FileState nState = fileCannotOpen;  // as the file probe says about path
    QString cause;  // why the write is refused, naming the folder or file
};

// The question asked before a write replaces the file of that name in its folder.
QString ReplaceQuestion(const QString& name);

// The name of the entry of folder that equals name without regard to case; name itself when
// there is one of exactly that name, or none.
QString ExistingSpelling(const QString& folder, const QString& name);

// Whether name is a file name the program writes: not empty, without "/", and not hidden
// (a dot first, as ".." becomes once it gets its extension).
bool IsValidFileName(const QString& name);

// The target of a copy named name written into folder. A file whose name equals name without
// regard to case is the target, under its own name. A link there is written through only when
// it leads to a file in folder; a dangling link or one leading out is itself replaced by the
// copy. Refused when folder is not an absolute path or name is not valid. With pListed, a
// listing of folder taken before, the names are looked up there instead of listing folder.
WriteTarget ResolveCopyTarget(const QString& folder, const QString& name, const CFolderNames* pListed = nullptr);

// The folder where copies of the pictures of the Originals folder's sub-folder subFolder (a
// relative path, "" for the Originals folder itself) go: the same path inside processed, each
// folder in the spelling of one already there that differs only in letter case, made when the
// first copy is written.
struct MirrorFolder {
    QString path;      // the folder, after any link inside processed; empty when refused
    QString relative;  // its path inside processed as spelled there
    QString cause;     // why it is refused: a folder on the way is a link leading out of processed
};
MirrorFolder ResolveMirrorFolder(const QString& processed, const QString& subFolder);

// Why folder cannot be the Processed or Originals folder; empty when it is an absolute path
// to a folder that exists or can be made.
QString FolderSettingProblem(const QString& folder);

// A message with the cause of a failed write on a line of its own.
QString WithCause(const QString& message, const QString& cause);
