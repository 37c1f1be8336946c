// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkStatic.h"

#include "framework/Font.h"
#include "framework/MessageBox.h"
#include "framework/StringTable.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

// Opens an address when the left button is released over the label, and reports a failed attempt
// in a message box.
CLinkStatic::CLinkStatic(QWidget* pParent)
    : QLabel(pParent), m_font(CreateFont(0, 700, true, pParent ? pParent->font() : DesktopFont()))
{
    setFont(m_font);
    setCursor(Qt::PointingHandCursor);
}

void CLinkStatic::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint())) {
        // The text is stored at the first such click, so changing the label's text later does not
        // change the address.
        if (m_strUrl.isEmpty())
            m_strUrl = text();
        if (!m_strUrl.isEmpty() && !QDesktopServices::openUrl(QUrl(m_strUrl)))
            AfxMessageBox(LoadString(IDS_VISIT_SITE).arg(m_strUrl), MB_OKCANCEL, window());
    }
    QLabel::mouseReleaseEvent(pEvent);
}
