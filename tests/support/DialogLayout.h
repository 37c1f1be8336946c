// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a user would see wrong in a dialog's layout: controls that overlap, a control that a
// group box's title or frame runs through, a control outside the dialog, and a text that does
// not fit its control, measured with the control's own font (a static that wraps into more
// lines than it has room for, a check box cut at the bottom, a combo box too narrow for its
// longest item).
#include <QStringList>

class QWidget;

// One line per fault, naming the controls; empty when the layout is sound.
QStringList LayoutFaults(const QWidget& dialog);
