// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A directory search for the entries of one folder whose names match a wildcard pattern
// ("*" and "?"; alternatives separated by "|", as in "*.jpg|*.jpeg"), without regard to case,
// in natural name order (IMG_2 before IMG_10).
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct DirEntry {
    QString name;
    bool isFolder = false;
    bool isFile = false;    // a regular file or a link to one: never a FIFO, device or dangling link
    bool isHidden = false;  // dot files
};

// The entries of folder whose names match pattern, in the order the folder gives them; the
// number of matching files left out because their names are not valid UTF-8 in *pLeftOut
// (CDirSearch::LeftOut). Empty when the folder cannot be read.
std::vector<DirEntry> ListFolder(const QString& folder, const QString& pattern, int* pLeftOut = nullptr);

// Sets what runs at the start of every listing, on the listing's thread: tests make a disk slow
// with it, or see where folders are listed. Set it while no listing runs; null for none.
void SetFolderListingHook(std::function<void(const QString& folder)> hook);

class CDirSearch {
public:
    // Starts a new search; false when nothing matches (or the folder cannot be read).
    bool FindFirst(const QString& folder, const QString& pattern);
    // Moves to the next entry of the search; false at its end.
    bool FindNext();
    // The entry the search stands on.
    const DirEntry& Entry() const { return m_entries[m_nNext - 1]; }
    // How many files that match (visible regular files, or links to them) the search left out
    // because their names are not valid UTF-8: such a name has no spelling as text that leads
    // back to its file.
    int LeftOut() const { return m_nLeftOut; }

private:
    std::vector<DirEntry> m_entries;
    size_t m_nNext = 0;
    int m_nLeftOut = 0;
};
