// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message box: caption the application title, exclamation icon unless the
// caller names another.
#include "MessageBoxTypes.h"

#include <QString>
#include <functional>

class QWidget;

// Shows text with the buttons and icon of nType; returns the answer (IDOK, IDYES, ...).
int AfxMessageBox(const QString& text, unsigned nType = MB_OK, QWidget* pParent = nullptr);
// The same for a string-table id.
int AfxMessageBox(int nStringId, unsigned nType = MB_OK, QWidget* pParent = nullptr);

// For tests: while a hook is set, AfxMessageBox shows nothing and returns what the hook answers
// for the text and type. Returns the hook set before; pass {} to show real boxes again.
using MessageBoxHook = std::function<int(const QString& text, unsigned nType)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
