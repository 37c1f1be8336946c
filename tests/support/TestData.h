#pragma once
// Paths to the real photos the tests read, and helpers to copy them into a test's own folder.
#include <QString>
#include <QStringList>

#include "QtPrinters.h"

namespace testdata {

// The folder of real test photos, or empty when this machine has none.
QString root();
// Full path of a file under the photos folder, e.g. photo("orientation/Portrait_6.jpg").
QString photo(const QString& relative);
// Every file under the photos folder, broken ones included.
QStringList allPhotos();
// Copies a photo into folder under newName (its own name when empty); returns the new path.
QString copyPhoto(const QString& relative, const QString& folder, const QString& newName = {});

}  // namespace testdata

// Skips the current test when the machine has no test photos.
#define REQUIRE_TESTDATA()                                         \
    do {                                                           \
        if (testdata::root().isEmpty())                            \
            GTEST_SKIP() << "no test photos on this machine";      \
    } while (0)
