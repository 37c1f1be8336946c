// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testdata {

// Locates photos below a test data folder fixed at compile time and copies them to where a test
// may change them.
QString root()
{
    return QStringLiteral(VELLUMO_TESTDATA);
}

QString photo(const QString& relative)
{
    return root() + "/photos/" + relative;
}

QStringList allPhotos()
{
    QStringList files;
    QDirIterator it(root() + "/photos", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Directory iteration has no set order; sorting makes runs repeatable.
    files.sort();
    return files;
}

QString copyPhoto(const QString& relative, const QString& folder, const QString& newName)
{
    const QString target = folder + "/" + (newName.isEmpty() ? QFileInfo(relative).fileName() : newName);
    QDir().mkpath(folder);
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    QFile::copy(photo(relative), target);
    // The copy takes over the source's permissions, which may be read-only.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return target;
}

}  // namespace testdata
