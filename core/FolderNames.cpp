// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FolderNames.h"

// Indexes the listed names twice, as spelled and case-folded, so that Spelling finds either
// without walking the entries.
CFolderNames::CFolderNames(const QString& folder) : m_entries(ListFolder(folder, QStringLiteral("*")))
{
    m_exact.reserve(qsizetype(m_entries.size()));
    m_byFolded.reserve(qsizetype(m_entries.size()));
    for (const DirEntry& entry : m_entries) {
        m_exact.insert(entry.name);
        const QString folded = entry.name.toCaseFolded();
        if (!m_byFolded.contains(folded))
            m_byFolded.insert(folded, entry.name);
    }
}

QString CFolderNames::Spelling(const QString& name) const
{
    // With A.jpg listed before a.jpg, the folded index alone would turn a.jpg into A.jpg.
    if (m_exact.contains(name))
        return name;
    return m_byFolded.value(name.toCaseFolded(), name);
}
