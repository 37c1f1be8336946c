// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A static text that looks and acts like a web link: bold, underlined, a hand pointer, and a
// click that opens the address in the desktop's browser. Its colour is set by its dialog.
#include <QLabel>

class CLinkStatic : public QLabel {
    Q_OBJECT
public:
    explicit CLinkStatic(QWidget* pParent = nullptr);

    QString m_strUrl;  // the address a click opens; when empty, the control's text is taken
    QFont m_font;      // bold and underlined, in the parent's font

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};
