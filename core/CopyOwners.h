// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which picture wrote each copy in the Processed folder during this run, so that the tree
// lists a copy under the picture that wrote it, also after the folder is listed again. Names
// that differ only in letter case are one copy, as the program writes them.
#include <QHash>
#include <QString>

class CCopyOwners {
public:
    // The picture named original wrote the copy named copy into folder. Records of another
    // folder are forgotten.
    void Record(const QString& folder, const QString& copy, const QString& original);
    // The picture that wrote the copy named copy in folder; empty when it is not known.
    QString Owner(const QString& folder, const QString& copy) const;

private:
    QString m_strFolder;
    QHash<QString, QString> m_owners;  // by the copy's case-folded name
};
