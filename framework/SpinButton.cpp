// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <tuple>

// Steps a number up or down from two arrow buttons or from the Up and Down keys of an attached
// edit. Clicks and keys both end in Step, which takes the starting position from the edit's text
// when it can, emits deltaPos and then moves within the range. The owner sets the range, the buddy
// and the reader; without a reader the steps run from the stored position alone.
CSpinButtonCtrl::CSpinButtonCtrl(QWidget* pParent)
    : QWidget(pParent), m_pUp(new QToolButton(this)), m_pDown(new QToolButton(this))
{
    for (auto [pArrow, type, delta] : {std::tuple{m_pUp, Qt::UpArrow, 1}, std::tuple{m_pDown, Qt::DownArrow, -1}}) {
        pArrow->setArrowType(type);
        pArrow->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was, so the user can go on typing
        // in the edit.
        pArrow->setFocusPolicy(Qt::NoFocus);
        connect(pArrow, &QToolButton::clicked, this, [this, delta = delta] { Step(delta); });
    }
    m_pUp->setObjectName("up");
    m_pDown->setObjectName("down");
}

void CSpinButtonCtrl::SetRange(int nLower, int nUpper)
{
    // The current position is not moved into the new range here; the next SetPos or Step does
    // that.
    m_nLower = nLower;
    m_nUpper = nUpper;
}

void CSpinButtonCtrl::SetPos(int nPos)
{
    // The bounds may be given in reverse order, and std::clamp is undefined when its low bound
    // exceeds its high one, hence the min and max.
    m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
}

void CSpinButtonCtrl::SetBuddy(QLineEdit* pBuddy)
{
    m_pBuddy = pBuddy;
    QRect edit = pBuddy->geometry();
    // Uses this control's present width, so it must be sized before it is attached. With an edit
    // 100 wide and arrows 16 wide, the edit keeps 84. A second call would narrow the edit again.
    edit.setWidth(edit.width() - width());
    pBuddy->setGeometry(edit);
    // QRect::right() is the last column inside the edit, so the arrows start one further on.
    setGeometry(edit.right() + 1, edit.top(), width(), edit.height());
    pBuddy->installEventFilter(this);
}

void CSpinButtonCtrl::Step(int nDelta)
{
    if (m_pBuddy && m_readBuddy)
        if (const std::optional<int> typed = m_readBuddy(m_pBuddy->text()))
            m_nPos = *typed;
    emit deltaPos(m_nPos, nDelta);
    // Clamped only after the signal: in the range 0 to 100, a typed 250 stepped by +1 emits 250
    // and 1, then the position becomes 100.
    SetPos(m_nPos + nDelta);
}

bool CSpinButtonCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pBuddy && pEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // The key is used up here and does not reach the edit as well.
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CSpinButtonCtrl::resizeEvent(QResizeEvent*)
{
    const int upper = height() / 2;
    m_pUp->setGeometry(0, 0, width(), upper);
    // The lower arrow takes the odd pixel: a height of 21 is split into 10 and 11.
    m_pDown->setGeometry(0, upper, width(), height() - upper);
}
