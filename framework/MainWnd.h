// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's main window as a receiver of commands, reachable from everywhere
// (views, dialogs, the document's host) without knowing its class.

class CView;

class CCommandSink {
public:
    virtual ~CCommandSink() = default;
    // Runs a command the user chose: a menu item, a tool bar button, a key, or in pView an
    // item of its context menu or a gesture of the mouse (the route then starts at pView
    // instead of the active view). Nothing runs while the window's commands are locked. An
    // item runs only while its update handlers enable it; a gesture that always answers
    // (bAnyState) runs in every state, and its handler says why it can do nothing.
    virtual void RunUserCommand(int nID, CView* pView, bool bAnyState = false) = 0;
    // Runs one of the program's own commands along the command route now, unless its update
    // handlers disable it; the lock does not hold these back.
    virtual void SendCommand(int nID) = 0;
    // Queues the command to run after the current event.
    virtual void PostCommand(int nID) = 0;
};

// The main window, or null while there is none.
CCommandSink* AfxGetMainWnd();
void AfxSetMainWnd(CCommandSink* pMainWnd);
