// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

OpenFailure FailureOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return OpenFailure::missing;
    case EACCES:
    case EPERM: return OpenFailure::denied;
    default: return OpenFailure::other;
    }
}

}  // namespace

bool OpenRegularFile(QFile& file, const QString& path)
{
    return OpenRegularFileOrSayWhy(file, path) == OpenFailure::none;
}

OpenFailure OpenRegularFileOrSayWhy(QFile& file, const QString& path)
{
    file.close();
    if (path.isEmpty())
        return OpenFailure::missing;
    const QByteArray name = QFile::encodeName(path);
    // A look first, so that no device is opened at all (opening some has side effects); then
    // the open itself must not wait (O_NONBLOCK) and must find the same kind of file, since the
    // entry may have been replaced in between.
    struct stat before {};
    if (::stat(name.constData(), &before) != 0)
        return FailureOf(errno);
    if (!S_ISREG(before.st_mode))
        return OpenFailure::notRegular;
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return FailureOf(errno);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return OpenFailure::notRegular;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OpenFailure::other;
    }
    return OpenFailure::none;
}
