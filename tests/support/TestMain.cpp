// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every test with a throw-away home folder, so no test reads or writes the user's
// settings or pictures, on Qt's offscreen platform so no display is needed.
#include "core/LibrarySetup.h"
#include "framework/PoolJob.h"
#include "framework/Translations.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef VELLUMO_TSAN
// Qt is not built with ThreadSanitizer, so its own handling of memory inside the library (events
// posted from workers, the thread pool's queue) is left out: ThreadSanitizer cannot see the locks
// that order it and would report it falsely. Everything compiled here is still checked.
extern "C" const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}
#endif

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR"})
        qputenv(name, QByteArray());
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    // The tests read the texts of English; a test of another language sets its own, and
    // VELLUMO_TEST_LANGUAGE runs a whole set of tests in another language (the layout's).
    const QString language = qEnvironmentVariable("VELLUMO_TEST_LANGUAGE", QStringLiteral("en_US"));
    QLocale::setDefault(QLocale(language));
    InstallTranslations(QLocale(language), {QStringLiteral(VELLUMO_TRANSLATIONS)});
    SetUpPictureLibraries();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // As the program does when it ends: no job may still be at work while the libraries go.
    CPoolJob::Pool().clear();
    CPoolJob::Pool().waitForDone();
    return result;
}
