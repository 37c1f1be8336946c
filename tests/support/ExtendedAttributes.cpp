// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExtendedAttributes.h"

#include <QFile>
#include <QtEndian>
#include <sys/xattr.h>

namespace extattr {

bool Set(const QString& path, const char* name, const QByteArray& value)
{
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

QByteArray Get(const QString& path, const char* name)
{
    const QByteArray encoded = QFile::encodeName(path);
    const ssize_t size = ::getxattr(encoded.constData(), name, nullptr, 0);
    if (size <= 0)
        return {};
    QByteArray value(size, Qt::Uninitialized);
    const ssize_t read = ::getxattr(encoded.constData(), name, value.data(), size_t(value.size()));
    return read < 0 ? QByteArray() : value.left(read);
}

QByteArray AclReadableBy(unsigned uid)
{
    // A version number, then entries of a tag, permissions and an id, sorted by tag.
    const auto entry = [](quint16 tag, quint16 permissions, quint32 id) {
        QByteArray bytes(8, Qt::Uninitialized);
        qToLittleEndian(tag, bytes.data());
        qToLittleEndian(permissions, bytes.data() + 2);
        qToLittleEndian(id, bytes.data() + 4);
        return bytes;
    };
    const quint32 none = 0xFFFFFFFF;
    QByteArray acl(4, Qt::Uninitialized);
    qToLittleEndian(quint32(2), acl.data());
    return acl + entry(0x01, 6, none)  // the owner
        + entry(0x02, 4, uid)          // the named user
        + entry(0x04, 4, none)         // the owner's group
        + entry(0x10, 4, none)         // the mask
        + entry(0x20, 4, none);        // others
}

}  // namespace extattr
