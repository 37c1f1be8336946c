#pragma once
// The application's main window as a receiver of commands, reachable from everywhere
// (views, dialogs, the document's host) without knowing its class.

class CCommandSink {
public:
    virtual ~CCommandSink() = default;
    // Runs the command along the command route now.
    virtual void SendCommand(int nID) = 0;
    // Queues the command to run after the current event.
    virtual void PostCommand(int nID) = 0;
};

// The main window, or null while there is none.
CCommandSink* AfxGetMainWnd();
void AfxSetMainWnd(CCommandSink* pMainWnd);
