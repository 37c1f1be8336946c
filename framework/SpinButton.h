// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An up-down control: a pair of arrows beside an edit (its buddy) that step a position within
// a range. It does not write the buddy's text; its owner does that on deltaPos. Given a reader,
// each step starts from the position the buddy's text stands for, so the arrows step from what
// the user typed.
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;

class CSpinButtonCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButtonCtrl(QWidget* pParent);

    void SetRange(int nLower, int nUpper);
    int Lower() const { return m_nLower; }
    int Upper() const { return m_nUpper; }
    void SetPos(int nPos);
    int GetPos() const { return m_nPos; }

    // Attaches the arrows to the right edge of the edit (the edit gives up that much of its
    // width) and lets the edit's Up and Down keys step them.
    void SetBuddy(QLineEdit* pBuddy);
    QLineEdit* GetBuddy() const { return m_pBuddy; }
    // The position a buddy's text stands for, or nothing when it holds no position.
    using BuddyReader = std::function<std::optional<int>(const QString&)>;
    void SetBuddyReader(BuddyReader reader) { m_readBuddy = std::move(reader); }

    // Steps by nDelta (+1 up, -1 down) from the buddy's position when it has one, else from
    // the current one: tells deltaPos, then moves within the range.
    void Step(int nDelta);

signals:
    // Before every step: the position before it and the step.
    void deltaPos(int nPos, int nDelta);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    QLineEdit* m_pBuddy = nullptr;
    BuddyReader m_readBuddy;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
};
