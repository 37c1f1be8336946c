// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of one folder that match one or more wildcard patterns, one name at a time.
// Every pass is a fresh directory search, so it shows the folder as it is at that moment.
#include "framework/DirSearch.h"

#include <QString>

class CPictureList {
public:
    explicit CPictureList(const QString& folder);
    virtual ~CPictureList() = default;

    // Arms a pass over a list of patterns separated by ";" or " "; nMode 0 files (regular files
    // and links to them only), 1 sub-folders.
    bool Start(const QString& patterns, int nMode);
    // The next matching name of the pass (hidden entries never match); false when it is over.
    bool GetNext(QString& strName);
    // The number of matching names; runs a whole pass.
    int Count(const QString& patterns, int nMode);
    // How many matching files the pass so far left out because their names are not valid
    // UTF-8 (CDirSearch::LeftOut).
    int LeftOut() const { return m_nLeftOut; }

    const QString& Folder() const { return m_strFolder; }

private:
    bool TakeNextPattern();

    QString m_strFolder;
    QString m_strPattern;
    QString m_strPatterns;
    int m_nMode = 0;
    CDirSearch m_search;
    bool m_bSearchOpen = false;  // the search has an entry to continue from
    bool m_bStartPending = false;
    int m_nLeftOut = 0;
};
