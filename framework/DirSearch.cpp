#include "DirSearch.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

QRegularExpression PatternExpression(const QString& pattern)
{
    QStringList alternatives;
    for (const QString& wildcard : pattern.split('|'))
        alternatives << QRegularExpression::wildcardToRegularExpression(wildcard);
    return QRegularExpression(alternatives.join('|'), QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

bool CDirSearch::FindFirst(const QString& folder, const QString& pattern)
{
    m_entries.clear();
    m_nNext = 0;
    const QRegularExpression match = PatternExpression(pattern);
    const QFileInfoList infos =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : infos) {
        if (match.match(info.fileName()).hasMatch())
            m_entries.push_back({info.fileName(), info.isDir(), info.isFile(), info.fileName().startsWith('.')});
    }
    // The order a file manager shows; the C locale knows no numeric collation, so fall back to English.
    const QLocale locale = QLocale::system().language() == QLocale::C ? QLocale(QLocale::English) : QLocale::system();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [&](const DirEntry& a, const DirEntry& b) { return collator.compare(a.name, b.name) < 0; });
    return FindNext();
}

bool CDirSearch::FindNext()
{
    if (m_nNext >= m_entries.size())
        return false;
    ++m_nNext;
    return true;
}
