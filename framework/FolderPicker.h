// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder picker: the user chooses a folder of the file system.
#include <QString>

class QWidget;

// Extra flag: the picker offers no way to create a folder.
constexpr unsigned BIF_NONEWFOLDERBUTTON = 0x0200;

// The picker opens at strFolder (or the nearest folder above it that exists). True when the
// user chose a folder, whose path is then in strFolder; false when the user cancelled
// (strFolder is left as it was).
bool BrowseForFolder(QWidget* pOwner, const QString& title, QString& strFolder, unsigned nExtraFlags);
