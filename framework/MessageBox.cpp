// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include "StringTable.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace {

// Translates the numeric box type into QMessageBox's icon and buttons, and the button pressed back
// into an answer number. Both AfxMessageBox forms meet in the one taking text, which hands the
// call to the hook if one is set and otherwise runs a modal box.
QMessageBox::Icon iconOf(unsigned nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::Warning;
    }
}

QMessageBox::StandardButtons buttonsOf(unsigned nType)
{
    // Buttons and icon share one number: MB_YESNO | MB_ICONQUESTION is 0x24, of which MB_TYPEMASK
    // keeps 0x4 here and MB_ICONMASK keeps 0x20 in iconOf.
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

int answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

MessageBoxHook& Hook()
{
    static MessageBoxHook hook;
    return hook;
}

}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

int AfxMessageBox(const QString& text, unsigned nType, QWidget* pParent)
{
    if (Hook())
        return Hook()(text, nType);
    // Without a parent the box attaches to the active window; that may be null too, and the box
    // then stands alone.
    if (!pParent)
        pParent = QApplication::activeWindow();
    QMessageBox box(iconOf(nType), LoadString(AFX_IDS_APP_TITLE), text, buttonsOf(nType), pParent);
    box.setObjectName("AfxMessageBox");
    return answerOf(box.exec());
}

int AfxMessageBox(int nStringId, unsigned nType, QWidget* pParent)
{
    return AfxMessageBox(LoadString(nStringId), nType, pParent);
}
