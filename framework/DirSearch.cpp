#include "DirSearch.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

QRegularExpression PatternExpression(const QString& pattern)
{
    QStringList alternatives;
    for (const QString& wildcard : pattern.split('|'))
        alternatives << QRegularExpression::wildcardToRegularExpression(wildcard);
    return QRegularExpression(alternatives.join('|'), QRegularExpression::CaseInsensitiveOption);
}

// The folder's entries, read once and closed again whatever happens.
class FolderReader {
public:
    explicit FolderReader(const QString& folder) : m_pDir(::opendir(QFile::encodeName(folder).constData())) {}
    ~FolderReader()
    {
        if (m_pDir)
            ::closedir(m_pDir);
    }
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    bool IsOpen() const { return m_pDir != nullptr; }
    // The next entry's name, "." and ".." left out; empty at the end.
    QByteArray Next()
    {
        while (const dirent* pEntry = ::readdir(m_pDir)) {
            const QByteArray name(pEntry->d_name);
            if (name != "." && name != "..")
                return name;
        }
        return {};
    }
    // What the entry named name is, through links; false for a dangling link or a loop.
    bool Stat(const QByteArray& name, struct stat& st) const
    {
        return ::fstatat(::dirfd(m_pDir), name.constData(), &st, 0) == 0;
    }

private:
    DIR* m_pDir;
};

}  // namespace

bool CDirSearch::FindFirst(const QString& folder, const QString& pattern)
{
    m_entries.clear();
    m_nNext = 0;
    m_nLeftOut = 0;
    const QRegularExpression match = PatternExpression(pattern);
    FolderReader reader(folder);
    if (!reader.IsOpen())
        return false;
    for (QByteArray raw = reader.Next(); !raw.isEmpty(); raw = reader.Next()) {
        // A name that is not UTF-8 is matched as decoded with its bad bytes replaced, but that
        // spelling leads to no file, so the entry cannot be listed: it is only counted. A
        // leading byte order mark is part of the name (QString::fromUtf8 would drop it).
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString name = decoder(raw);
        if (!match.match(name).hasMatch())
            continue;
        struct stat st {};
        const bool bKnown = reader.Stat(raw, st);
        DirEntry entry{name, bKnown && S_ISDIR(st.st_mode), bKnown && S_ISREG(st.st_mode), name.startsWith('.')};
        if (QFile::encodeName(name) == raw)
            m_entries.push_back(entry);
        else if (entry.isFile && !entry.isHidden)
            ++m_nLeftOut;
    }
    // The order a file manager shows; the C locale knows no numeric collation, so fall back to English.
    const QLocale locale = QLocale::system().language() == QLocale::C ? QLocale(QLocale::English) : QLocale::system();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ only in letter case come in one order, not the folder's.
    std::sort(m_entries.begin(), m_entries.end(), [&](const DirEntry& a, const DirEntry& b) {
        const int nOrder = collator.compare(a.name, b.name);
        return nOrder != 0 ? nOrder < 0 : a.name < b.name;
    });
    return FindNext();
}

bool CDirSearch::FindNext()
{
    if (m_nNext >= m_entries.size())
        return false;
    ++m_nNext;
    return true;
}
