// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The next entry's name, "." and ".." left out, and its type as the folder tells it
    // (DT_UNKNOWN where it does not); empty at the end.
    QByteArray Next(unsigned char& type)
    {
        while (const dirent* pEntry = ::readdir(m_pDir)) {
            const QByteArray name(pEntry->d_name);
            type = pEntry->d_type;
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

std::function<void(const QString&)>& ListingHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

}  // namespace

void SetFolderListingHook(std::function<void(const QString& folder)> hook)
{
    ListingHook() = std::move(hook);
}

std::vector<DirEntry> ListFolder(const QString& folder, const QString& pattern, int* pLeftOut)
{
    if (ListingHook())
        ListingHook()(folder);
    std::vector<DirEntry> entries;
    int nLeftOut = 0;
    const QRegularExpression match = PatternExpression(pattern);
    FolderReader reader(folder);
    if (!reader.IsOpen())
        return entries;
    unsigned char type = DT_UNKNOWN;
    for (QByteArray raw = reader.Next(type); !raw.isEmpty(); raw = reader.Next(type)) {
        // A name that is not UTF-8 is matched as decoded with its bad bytes replaced, but that
        // spelling leads to no file, so the entry cannot be listed: it is only counted. A
        // leading byte order mark is part of the name (QString::fromUtf8 would drop it).
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString name = decoder(raw);
        if (!match.match(name).hasMatch())
            continue;
        // The folder's own word on the type spares a look at each entry, which a slow disk
        // makes dear; links and file systems that do not tell are looked at.
        bool bFolder = type == DT_DIR;
        bool bFile = type == DT_REG;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st {};
            const bool bKnown = reader.Stat(raw, st);
            bFolder = bKnown && S_ISDIR(st.st_mode);
            bFile = bKnown && S_ISREG(st.st_mode);
        }
        DirEntry entry{name, bFolder, bFile, name.startsWith('.')};
        if (QFile::encodeName(name) == raw)
            entries.push_back(entry);
        else if (entry.isFile && !entry.isHidden)
            ++nLeftOut;
    }
    if (pLeftOut)
        *pLeftOut = nLeftOut;
    return entries;
}

bool CDirSearch::FindFirst(const QString& folder, const QString& pattern)
{
    m_nNext = 0;
    m_entries = ListFolder(folder, pattern, &m_nLeftOut);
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
