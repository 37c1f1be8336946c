// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths to the real photos the tests read, and helpers to copy them into a test's own folder.
#include <QString>
#include <QStringList>

#include "QtPrinters.h"

namespace testdata {

// The folder that holds the real test photos (photos/ below it): the repository's own unless
// the build names another.
QString root();
// Full path of a file under the photos folder, e.g. photo("orientation/Portrait_6.jpg").
QString photo(const QString& relative);
// Every file under the photos folder, broken ones included.
QStringList allPhotos();
// Copies a photo into folder under newName (its own name when empty); returns the new path.
QString copyPhoto(const QString& relative, const QString& folder, const QString& newName = {});

}  // namespace testdata
