// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentFileList.h"

#include "ProfileStore.h"

#include <QAction>
#include <QDir>

namespace {

// Keeps a bounded list of paths, most recent first, and shows it on menu actions. ReadList fills
// the list from the profile store and WriteList puts it back. Add changes only the list in memory,
// so a new path outlives the program only when WriteList follows, and the menu shows it only after
// UpdateMenu.
const QString kSection = QStringLiteral("Recent File List");

QString entryName(int nIndex)
{
    return QStringLiteral("File%1").arg(nIndex + 1);
}

}  // namespace

void CRecentFileList::ReadList()
{
    m_paths.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = GetProfileString(kSection, entryName(i));
        // Empty slots are skipped and the later paths move up, so the list in memory has no gaps.
        if (!path.isEmpty())
            m_paths.append(path);
    }
}

void CRecentFileList::WriteList() const
{
    // Runs over all m_nSize slots, not just the filled ones: value(i) past the end is an empty
    // string, which overwrites what a longer list left there.
    for (int i = 0; i < m_nSize; ++i)
        WriteProfileString(kSection, entryName(i), m_paths.value(i));
}

void CRecentFileList::Add(const QString& path)
{
    const QString cleaned = QDir::cleanPath(path);
    // Compared in cleaned form, so "/a/b/" and "/a//b" count as the same folder and are listed
    // once.
    m_paths.removeAll(cleaned);
    m_paths.prepend(cleaned);
    while (m_paths.size() > m_nSize)
        m_paths.removeLast();
}

void CRecentFileList::UpdateMenu(const std::vector<QAction*>& actions, const QString& strEmptyCaption) const
{
    for (int i = 0; i < int(actions.size()); ++i) {
        QAction* pAction = actions[i];
        if (i < m_paths.size()) {
            QString shown = QDir::toNativeSeparators(m_paths[i]);
            // The path goes in last, so a "%1" inside it is not taken for a placeholder. Its "&"
            // is doubled because a single one would mark a shortcut key.
            pAction->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace('&', QStringLiteral("&&"))));
            pAction->setVisible(true);
        } else {
            pAction->setText(i == 0 ? strEmptyCaption : QString());
            pAction->setVisible(i == 0);
        }
    }
}
