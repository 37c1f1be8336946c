// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Accessibility.h"

#include <QAccessible>
#include <QWidget>

// Searches the descendants at every depth but not the window itself, and counts a name of blanks
// alone as empty. The window must be showing, as hidden widgets are skipped.
QStringList UnnamedControls(const QWidget& window)
{
    QStringList unnamed;
    for (QWidget* pWidget : window.findChildren<QWidget*>()) {
        if (!pWidget->isVisible() || pWidget->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(pWidget);
        if (pInterface && pInterface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << pWidget->objectName() + " (" + pWidget->metaObject()->className() + ")";
    }
    return unnamed;
}
