// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended attributes of files, set and read straight through the system calls, for tests
// that check what a rewrite of a file keeps: desktop tags and comments (user.*) and access
// control lists. The system's names: user.xdg.tags, system.posix_acl_access, ...
#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstring>

namespace extattr {

// Sets the attribute name of the file at path; false with errno set when it cannot.
bool Set(const QString& path, const char* name, const QByteArray& value);
// The attribute name of the file at path; empty when it has none.
QByteArray Get(const QString& path, const char* name);
// An access control list in the system's stored form: read and write for the owner, read
// for user uid, the owner's group and others.
QByteArray AclReadableBy(unsigned uid);

}  // namespace extattr

// Skips the current test when the file system under path keeps no extended attributes of the
// user's namespace (some tmpfs and network file systems).
#define REQUIRE_USER_ATTRIBUTES(path)                                                         \
    do {                                                                                     \
        if (!extattr::Set(path, "user.vellumo.probe", "1"))                                  \
            GTEST_SKIP() << "the file system refuses user attributes: " << std::strerror(errno); \
    } while (0)
