// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

// Hands a path or an address to the desktop, choosing by whether the text parses strictly as a URL
// with a scheme.
void ShellOpen(const QString& pathOrAddress)
{
    const QUrl address(pathOrAddress, QUrl::StrictMode);
    // A one-letter scheme counts as a path, since "C:/x" would otherwise parse as an address with
    // the scheme "c".
    const bool bIsAddress = address.isValid() && address.scheme().size() > 1;
    QDesktopServices::openUrl(bIsAddress ? address : QUrl::fromLocalFile(pathOrAddress));
}
