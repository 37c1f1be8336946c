// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens a folder in the desktop's file browser, or a web address in the browser.
#include <QString>

// A path opens in the file browser; an address with a scheme ("https://...") in its handler.
// Whether the desktop managed it is not reported.
void ShellOpen(const QString& pathOrAddress);
