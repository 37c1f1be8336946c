#pragma once
// The program's message box: caption the application title, exclamation icon unless the
// caller names another.
#include "MessageBoxTypes.h"

#include <QString>

class QWidget;

// Shows text with the buttons and icon of nType; returns the answer (IDOK, IDYES, ...).
int AfxMessageBox(const QString& text, unsigned nType = MB_OK, QWidget* pParent = nullptr);
// The same for a string-table id.
int AfxMessageBox(int nStringId, unsigned nType = MB_OK, QWidget* pParent = nullptr);
