// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileProbe.h"

#include "FileReplace.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

FileState GetFileState(const QString& path, int* pnSize)
{
    int nSize = 0;
    FileState nState = fileCannotOpen;
    QFile file(path);
    // The probe runs on the window's thread for every picture stepped onto: it opens regular
    // files only, so a FIFO or device named like a picture cannot make it wait.
    if (OpenRegularFile(file, path)) {
        const QFileInfo info(path);
        if (info.exists()) {
            nSize = static_cast<int>(static_cast<quint32>(info.size()));
            // Read-only is the owner's write bit, or a folder that takes no writes (a
            // write-protected folder or card); both bind everyone, root included.
            const bool bWritable = info.permissions().testFlag(QFileDevice::WriteOwner) && info.isWritable()
                && FolderWriteProblem(info.canonicalPath()).isEmpty();
            nState = bWritable ? fileWritable : fileReadOnly;
        } else {
            nState = fileReadOnly;
        }
    }
    if (pnSize)
        *pnSize = nSize;
    return nState;
}

QString FileReadProblem(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0)
        //: %1 is a file, %2 the system's reason it cannot be read.
        return QCoreApplication::translate("FileProbe", "%1: %2").arg(path, qt_error_string(path.isEmpty() ? ENOENT : errno));
    if (!(st.st_mode & S_IRUSR) || ::access(name.constData(), R_OK) != 0)
        return QCoreApplication::translate("FileProbe", "%1: The file cannot be read: there is no permission to read it.")
            .arg(path);
    return {};
}
