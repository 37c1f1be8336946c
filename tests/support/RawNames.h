// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files, folders and links in one folder whose names are raw bytes that need not be UTF-8.
// Qt cannot name them, so QTemporaryDir cannot remove them: each is removed again when the
// RawNames that made it goes.
#include <QByteArray>
#include <QList>
#include <QString>

class RawNames {
public:
    explicit RawNames(const QString& folder);
    ~RawNames();
    RawNames(const RawNames&) = delete;
    RawNames& operator=(const RawNames&) = delete;

    // An empty file, a folder, or a link to target (as the link holds it); true on success.
    bool File(const QByteArray& name);
    bool Folder(const QByteArray& name);
    bool Link(const QByteArray& name, const QByteArray& target);

private:
    QByteArray Path(const QByteArray& name);

    QByteArray m_folder;
    QList<QByteArray> m_made;  // in the order made
};
