// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recent list: the last few folders the user opened, most recent first, kept in the
// profile section "Recent File List" as "File1", "File2", ... and shown in the File menu.
#include <QString>
#include <QStringList>
#include <vector>

class QAction;

class CRecentFileList {
public:
    explicit CRecentFileList(int nSize) : m_nSize(nSize) {}

    void ReadList();
    void WriteList() const;
    // Puts the path first, moving it up when it is listed already; the oldest beyond the
    // list's size drops out.
    void Add(const QString& path);
    int GetSize() const { return int(m_paths.size()); }
    QString operator[](int nIndex) const { return m_paths.value(nIndex); }

    // Shows the list on the menu actions of the entries (one per possible entry): "&1 path",
    // and so on; while the list is empty the first action shows strEmptyCaption and the
    // rest are hidden.
    void UpdateMenu(const std::vector<QAction*>& actions, const QString& strEmptyCaption) const;

private:
    int m_nSize;
    QStringList m_paths;
};
