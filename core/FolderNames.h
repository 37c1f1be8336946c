// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entries of one folder, listed once, for many lookups of a name without regard to letter
// case: what a batch or a fill of the tree asks of the Processed folder for every picture,
// which a listing per picture would make cost the square of the folder's size.
#include "framework/DirSearch.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

class CFolderNames {
public:
    CFolderNames() = default;
    // Lists folder; a folder that cannot be read holds nothing.
    explicit CFolderNames(const QString& folder);

    // The name of the entry that equals name without regard to case: name itself when the
    // folder holds exactly that name, or none of any case.
    QString Spelling(const QString& name) const;
    // Whether the folder holds an entry spelled exactly name.
    bool Holds(const QString& name) const { return m_exact.contains(name); }
    // Every entry, in the folder's order.
    const std::vector<DirEntry>& Entries() const { return m_entries; }

private:
    std::vector<DirEntry> m_entries;
    QSet<QString> m_exact;
    QHash<QString, QString> m_byFolded;  // the first spelling of each case-folded name
};
