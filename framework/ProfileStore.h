// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile store: named values in sections of one INI file per user,
// $XDG_CONFIG_HOME/Ombrel Software/Pictavo/Vellumo Image Processing.ini, read and written only
// while it is a regular file or missing.
#include <QString>

QString GetProfileString(const QString& section, const QString& entry, const QString& strDefault = {});
// A missing value gives nDefault; a present one is used as read (text that is no number reads as 0).
int GetProfileInt(const QString& section, const QString& entry, int nDefault);
void WriteProfileString(const QString& section, const QString& entry, const QString& value);
void WriteProfileInt(const QString& section, const QString& entry, int nValue);
// Where the values are stored.
QString ProfileFilePath();
// Why the settings file is not used: it is there but no regular file (a FIFO, a folder, a
// device), so it is never opened; reads give their defaults and writes are dropped. Empty
// while it is usable.
QString ProfileProblem();
