// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A view of the document: the command target first on the route while it is active, and for
// the commands chosen in its context menu or with the mouse over it.
// Concrete views are also widgets; the main frame keeps track of which one is active. How
// the document tells its views about changes is the document's own affair.
#include "CmdTarget.h"

class CView : public CCmdTarget {};
