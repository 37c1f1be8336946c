#pragma once
// A view of the document: a command target that the document tells about its changes.
// Concrete views are also widgets; the main frame keeps track of which one is active.
#include "CmdTarget.h"

#include <QString>

class CView : public CCmdTarget {
public:
    // Once, after the main window is built.
    virtual void OnInitialUpdate() { OnUpdate(0, nullptr); }
    // After every change of the document: the hint says what changed, pObject names a file.
    virtual void OnUpdate(int nHint, const QString* pObject) = 0;
};
