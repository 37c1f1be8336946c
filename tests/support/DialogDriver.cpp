// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogDriver.h"

#include "framework/MessageBox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <gtest/gtest.h>

// Answers message boxes through a hook and polls for a modal window to run test code on. The hook
// refers to this object and the destructor puts the previous hook back, so nested scripts must end
// in the reverse order of their creation.
ScriptedMessageBoxes::ScriptedMessageBoxes(std::initializer_list<int> answers) : m_answers(answers)
{
    m_previousHook = SetMessageBoxHook([this](const QString& text, unsigned nType) {
        m_texts << text;
        m_types.push_back(nType);
        if (!m_answers.empty()) {
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        if ((nType & MB_TYPEMASK) == MB_OK)
            return int(IDOK);
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return (nType & MB_TYPEMASK) == MB_YESNO ? int(IDNO) : int(IDCANCEL);
    });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    SetMessageBoxHook(m_previousHook);
}

void OnNextModal(std::function<void(QWidget*)> drive)
{
    QWidget* pCurrent = QApplication::activeModalWidget();
    auto* pPoll = new QTimer(qApp);
    const QDeadlineTimer deadline(5000);
    QObject::connect(pPoll, &QTimer::timeout, pPoll, [pPoll, pCurrent, deadline, drive] {
        QWidget* pModal = QApplication::activeModalWidget();
        const bool bShown = pModal && pModal != pCurrent && pModal->isVisible();
        if (!bShown && !deadline.hasExpired())
            return;
        // The timer stops before drive runs, since drive may run an event loop of its own, where
        // another tick would call it again.
        pPoll->stop();
        pPoll->deleteLater();
        if (bShown)
            drive(pModal);
        else
            ADD_FAILURE() << "no dialog showed";
    });
    pPoll->start(5);
}
