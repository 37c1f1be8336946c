// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWnd.h"

namespace {
// Holds the registered main window, null until one is set; not owned.
CCommandSink* g_pMainWnd = nullptr;
}

CCommandSink* AfxGetMainWnd()
{
    return g_pMainWnd;
}

void AfxSetMainWnd(CCommandSink* pMainWnd)
{
    g_pMainWnd = pMainWnd;
}
