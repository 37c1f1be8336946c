// SPDX-License-Identifier: GPL-3.0-or-later
#include "RawNames.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes entries under raw byte names through system calls. Path records each full path before the
// call is tried, and the destructor removes them in reverse order, so that what was made inside a
// folder goes before the folder, which must be empty to be removed.
RawNames::RawNames(const QString& folder) : m_folder(QFile::encodeName(folder)) {}

RawNames::~RawNames()
{
    for (auto it = m_made.crbegin(); it != m_made.crend(); ++it)
        std::remove(it->constData());
}

QByteArray RawNames::Path(const QByteArray& name)
{
    m_made << m_folder + '/' + name;
    return m_made.last();
}

bool RawNames::File(const QByteArray& name)
{
    // O_EXCL makes a name that already exists a failure.
    const int fd = ::open(Path(name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

bool RawNames::Folder(const QByteArray& name)
{
    return ::mkdir(Path(name).constData(), 0755) == 0;
}

bool RawNames::Link(const QByteArray& name, const QByteArray& target)
{
    return ::symlink(target.constData(), Path(name).constData()) == 0;
}
