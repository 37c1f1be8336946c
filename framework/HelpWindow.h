// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the bundled help pages (":/help/index.html" and the pages it links to)
// in a browser window of their own beside the main window.
class QWidget;

// Shows the help window, opening it on the contents page the first time.
void ShowHelpTopics(QWidget* pOwner);
