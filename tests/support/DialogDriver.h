// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving modal dialogs from tests without blocking: message boxes answered from a script,
// and test code run on a dialog as soon as it shows.
#include "framework/MessageBox.h"
#include "framework/MessageBoxTypes.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <initializer_list>

class QWidget;

// While it lives, AfxMessageBox shows nothing: every box is recorded, and answered with the
// next scripted answer. An OK-only box needs no answer in the script; any other box without
// one fails the test and is answered with Cancel (or No). Afterwards the hook it replaced
// answers again.
class ScriptedMessageBoxes {
public:
    explicit ScriptedMessageBoxes(std::initializer_list<int> answers = {});
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    QStringList m_texts;            // the texts shown, in order
    std::deque<unsigned> m_types;   // their buttons and icons
    std::deque<int> m_answers;      // what is still to be answered

private:
    MessageBoxHook m_previousHook;  // put back when this goes, so no real box ever shows
};

// Calls drive with the next modal window that shows (other than the one active now), from
// inside its event loop; fails the test if none shows within five seconds.
void OnNextModal(std::function<void(QWidget*)> drive);

// Runs dlg.DoModal(), calling drive once the dialog shows; a dialog that drive leaves open is
// cancelled afterwards. Returns DoModal's result.
template <class Dialog, class Drive>
int RunModal(Dialog& dlg, Drive drive)
{
    QTimer::singleShot(0, &dlg, [&dlg, drive] {
        drive();
        if (dlg.isVisible())
            dlg.reject();
    });
    return dlg.DoModal();
}
