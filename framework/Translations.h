// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface in the user's language: the program's own translation and Qt's for its
// standard texts (the buttons of a message box, the command line's help), loaded once the
// application object exists. English is the program's own language and needs none.
#include <QLocale>
#include <QStringList>

// Where the program's translations lie: beside the program in a build, under its share folder
// once installed.
QStringList TranslationFolders();

// Installs the translations of the first of locale's UI languages (for the system's locale:
// LANGUAGE, then LC_MESSAGES or LANG) that the program has in one of folders, with Qt's of the
// same language; none when English comes first. Those installed before are removed first.
void InstallTranslations(const QLocale& locale, const QStringList& folders);

// The language of the interface: that of the translation installed, English when there is none.
QLocale InterfaceLanguage();
