#include "FileProbe.h"

#include "FileReplace.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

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
