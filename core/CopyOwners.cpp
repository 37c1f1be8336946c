// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CopyOwners.h"

// Keeps the owners for one folder at a time: recording into another folder empties the map first,
// and a copy recorded again takes its latest original.
void CCopyOwners::Record(const QString& folder, const QString& copy, const QString& original)
{
    if (folder != m_strFolder) {
        m_owners.clear();
        m_strFolder = folder;
    }
    m_owners.insert(copy.toCaseFolded(), original);
}

QString CCopyOwners::Owner(const QString& folder, const QString& copy) const
{
    return folder == m_strFolder ? m_owners.value(copy.toCaseFolded()) : QString();
}
