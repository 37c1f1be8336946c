// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureList.h"

#include <QRegularExpression>

// Walks a folder's matching names pattern by pattern: Start stores the list and arms the first
// pattern; GetNext opens its search, filters the entries and moves on to the next pattern when a
// search runs dry. The pass lives in the object, so Count, which runs one of its own, ends a pass
// under way.
CPictureList::CPictureList(const QString& folder) : m_strFolder(folder) {}

bool CPictureList::TakeNextPattern()
{
    const qsizetype separator = m_strPatterns.indexOf(QRegularExpression(QStringLiteral("[; ]")));
    // "*.jpg;*.png" gives "*.jpg" now and leaves "*.png" for the next call.
    if (separator > 0) {
        m_strPattern = m_strPatterns.left(separator);
        m_strPatterns = m_strPatterns.mid(separator + 1);
    } else {
        m_strPattern = m_strPatterns;
        m_strPatterns.clear();
    }
    return !m_strPattern.isEmpty();
}

bool CPictureList::Start(const QString& patterns, int nMode)
{
    m_strPatterns = patterns;
    m_nMode = nMode;
    m_nLeftOut = 0;
    m_bStartPending = TakeNextPattern();
    return m_bStartPending;
}

bool CPictureList::GetNext(QString& strName)
{
    for (;;) {
        bool bFound;
        if (m_bStartPending) {
            m_bStartPending = false;
            bFound = m_search.FindFirst(m_strFolder, m_strPattern);
            m_nLeftOut += m_search.LeftOut();
        } else {
            bFound = m_bSearchOpen && m_search.FindNext();
        }
        // Kept so that a call after the end does not continue a finished search.
        m_bSearchOpen = bFound;
        if (!bFound) {
            m_bStartPending = TakeNextPattern();
            if (m_bStartPending)
                continue;
            return false;
        }
        const DirEntry& entry = m_search.Entry();
        if (!entry.isHidden && (m_nMode == 1 ? entry.isFolder : entry.isFile)) {
            strName = entry.name;
            return true;
        }
    }
}

// A name that matches two patterns counts twice.
int CPictureList::Count(const QString& patterns, int nMode)
{
    int nCount = 0;
    Start(patterns, nMode);
    QString strName;
    while (GetNext(strName))
        ++nCount;
    return nCount;
}
