// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader would find without a name in a window.
#include <QStringList>

class QWidget;

// The visible widgets under window that take the focus and whose accessible interface has an
// empty name, each as "objectName (class)"; empty when every one is named.
QStringList UnnamedControls(const QWidget& window);
