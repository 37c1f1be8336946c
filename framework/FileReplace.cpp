// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileReplace.h"

#include "ShownName.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

std::atomic<FolderSyncObserver> s_folderSyncObserver{nullptr};

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString Because(const QString& path, const QString& reason)
{
    //: %1 is a file or folder, %2 why it cannot be used.
    return QCoreApplication::translate("FileReplace", "%1: %2").arg(ShownName(path), reason);
}

QString SystemReason(int error)
{
    return qt_error_string(error);
}

bool Fail(QString* pCause, const QString& cause)
{
    if (pCause)
        *pCause = cause;
    return false;
}

// An unnamed file in folder that disappears if the process dies before it is linked in;
// a hidden named one where the file system has no unnamed files. -1 with errno set.
int OpenTemporary(const QString& folder, QByteArray& namedPath)
{
    const int fd = ::open(Encoded(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        namedPath = Encoded(folder + "/.vellumo-" + QString::number(QRandomGenerator::global()->generate(), 36));
        const int named = ::open(namedPath.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (named >= 0 || errno != EEXIST)
            return named;
    }
    return -1;
}

// Gives an unnamed temporary file a hidden name in folder, ready to be renamed.
bool LinkTemporary(int fd, const QString& folder, QByteArray& namedPath)
{
    const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        namedPath = Encoded(folder + "/.vellumo-" + QString::number(QRandomGenerator::global()->generate(), 36));
        if (::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, namedPath.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The names of the extended attributes of the file at path, each ended by a zero byte; false
// when they cannot be listed, with errno set.
bool ListAttributes(const QByteArray& path, QByteArray& names)
{
    for (;;) {
        const ssize_t size = ::llistxattr(path.constData(), nullptr, 0);
        if (size < 0)
            return false;
        names.resize(size);
        const ssize_t listed = ::llistxattr(path.constData(), names.data(), size_t(names.size()));
        if (listed >= 0) {
            names.truncate(listed);
            return true;
        }
        if (errno != ERANGE)  // ERANGE: an attribute was added in between
            return false;
    }
}

// Whether an extended attribute travels with the file's content: the user's own (tags,
// comments, ratings) and its access control list. The rest (security labels, the trusted
// namespace) belong to the system, which sets them on the new file itself.
bool IsFileAttribute(const char* name)
{
    return std::strncmp(name, "user.", 5) == 0 || std::strcmp(name, "system.posix_acl_access") == 0;
}

// Copies the extended attributes of the file at path that travel with its content onto fd.
// True when all were copied, or the file system keeps none; false with errno set.
bool CopyAttributes(const QByteArray& path, int fd)
{
    QByteArray names;
    if (!ListAttributes(path, names))
        return errno == ENOTSUP;
    for (const char* name = names.constData(); name < names.constData() + names.size(); name += std::strlen(name) + 1) {
        if (!IsFileAttribute(name))
            continue;
        const ssize_t size = ::lgetxattr(path.constData(), name, nullptr, 0);
        if (size < 0) {
            if (errno == ENODATA)
                continue;  // removed in between
            return false;
        }
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t read = ::lgetxattr(path.constData(), name, value.data(), size_t(value.size()));
        if (read < 0 || ::fsetxattr(fd, name, value.constData(), size_t(read), 0) != 0)
            return false;
    }
    return true;
}

// Puts the folder's entries on disk, so that a rename in it survives a power cut.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
    if (const FolderSyncObserver observer = s_folderSyncObserver.load())
        observer(folder);
}

bool WriteAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

void SetFolderSyncObserver(FolderSyncObserver observer)
{
    s_folderSyncObserver = observer;
}

QString FolderWriteProblem(const QString& folder)
{
    const QByteArray encoded = Encoded(folder);
    struct stat st {};
    if (folder.isEmpty() || ::stat(encoded.constData(), &st) != 0)
        return Because(folder, SystemReason(folder.isEmpty() ? ENOENT : errno));
    if (!S_ISDIR(st.st_mode))
        return Because(folder, SystemReason(ENOTDIR));
    struct statvfs vfs {};
    if (::statvfs(encoded.constData(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY))
        return Because(folder, SystemReason(EROFS));
    if (!(st.st_mode & S_IWUSR))
        return Because(folder, QCoreApplication::translate("FileReplace", "The folder is write-protected."));
    if (::access(encoded.constData(), W_OK) != 0)
        return Because(folder, SystemReason(errno));
    return {};
}

bool ReplaceFile(const QString& path, const QByteArray& data, QString* pCause)
{
    const QString folder = QFileInfo(path).path();
    if (QString problem = FolderWriteProblem(folder); !problem.isEmpty())
        return Fail(pCause, problem);
    const QByteArray target = Encoded(path);
    struct stat old {};
    const bool bExists = ::lstat(target.constData(), &old) == 0;
    if (!bExists && errno != ENOENT)
        return Fail(pCause, Because(path, SystemReason(errno)));
    if (bExists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
        return Fail(pCause, Because(path, QCoreApplication::translate("FileReplace", "This is not a regular file.")));
    const bool bReplacing = bExists && S_ISREG(old.st_mode);
    if (bReplacing && !(old.st_mode & S_IWUSR))
        return Fail(pCause, Because(path, QCoreApplication::translate("FileReplace", "The file is write-protected.")));

    QByteArray namedPath;
    const int fd = OpenTemporary(folder, namedPath);
    if (fd < 0)
        return Fail(pCause, Because(folder, SystemReason(errno)));
    bool bWritten = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (bWritten && bReplacing) {
        // Owner and group first: a change of owner clears the set-id bits the mode then
        // restores. Either may be refused (another owner, a card without permissions), which
        // leaves what the file system gives.
        bWritten = (::fchown(fd, old.st_uid, old.st_gid) == 0 || errno == EPERM)
            && (::fchmod(fd, old.st_mode & 07777) == 0 || errno == EPERM)
            && CopyAttributes(target, fd);
    }
    if (bWritten && namedPath.isEmpty())
        bWritten = LinkTemporary(fd, folder, namedPath);
    // Renamed straight after it is named, and closed only then (its data is already on disk):
    // a writer killed in between leaves the named temporary file behind.
    const bool bRenamed = bWritten && ::rename(namedPath.constData(), target.constData()) == 0;
    const int error = errno;
    ::close(fd);
    if (bRenamed) {
        SyncFolder(folder);
        return true;
    }
    if (!namedPath.isEmpty())
        ::unlink(namedPath.constData());
    return Fail(pCause, Because(path, SystemReason(error)));
}
