// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderBar.h"

#include "framework/Font.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

// Lays the bar's labels out once, then adjusts them in pixels as the counts and the available
// width change. The constructor records the counts' width and their gap to the folder labels, and
// SetCounts works from both. Because SetCounts can move the folder labels, SetFolderWidth has to
// follow it with a width measured from their new left edge.
CFolderBar::CFolderBar(QWidget* pParent) : CDialog(pParent, QString(), 404, 28)
{
    // A bar inside the main window rather than a window of its own; only its height is fixed.
    setWindowFlags(Qt::Widget);
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    const auto addStatic = [this](int nID, const QRect& rc, const QString& text) {
        QLabel* pLabel = AddControl<QLabel>(nID, rc, text);
        pLabel->setWordWrap(false);
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return pLabel;
    };
    QLabel* pCaption = addStatic(IDC_PICTURE_CAPTION, QRect(8, 3, 251, 12), "Static");
    addStatic(IDC_FILE_SIZE, QRect(8, 15, 250, 8), "Static");
    addStatic(-1, QRect(262, 3, 37, 8), tr("Originals:"));
    addStatic(-1, QRect(262, 15, 36, 8), tr("Processed:"));
    QLabel* pOriginalsCount = addStatic(IDC_ORIGINALS_COUNT, QRect(302, 2, 20, 12), "Static");
    QLabel* pProcessedCount = addStatic(IDC_PROCESSED_COUNT, QRect(302, 15, 20, 12), "Static");
    addStatic(IDC_ORIGINALS_FOLDER, QRect(331, 2, 68, 12), "Static");
    addStatic(IDC_PROCESSED_FOLDER, QRect(331, 15, 68, 12), "Static");

    // The caption and the counts use a font as tall as the caption's static.
    m_largeFont = CreateFont(pCaption->height(), 400, false, font());
    for (QLabel* pLabel : {pCaption, pOriginalsCount, pProcessedCount})
        pLabel->setFont(m_largeFont);
    m_nCountWidth = pOriginalsCount->width();
    // QRect::right() is left + width - 1, hence the extra 1: a count at x 100, 40 wide, has
    // right() 139, so a folder at 150 gives a gap of 10.
    m_nFolderGap = GetDlgItem(IDC_ORIGINALS_FOLDER)->x() - pOriginalsCount->geometry().right() - 1;
}

void CFolderBar::SetCounts(int nOriginals, int nProcessed)
{
    const QString originals = QString::number(nOriginals);
    const QString processed = QString::number(nProcessed);
    SetDlgItemText(IDC_ORIGINALS_COUNT, originals);
    SetDlgItemText(IDC_PROCESSED_COUNT, processed);

    const QFontMetrics metrics(m_largeFont);
    // Starts from the laid-out width, not the current one, so the labels shrink back when the
    // numbers get shorter.
    const int nWidth = std::max({m_nCountWidth, metrics.horizontalAdvance(originals) + 2,
                                 metrics.horizontalAdvance(processed) + 2});
    int nLeft = 0;
    for (int nID : {IDC_ORIGINALS_COUNT, IDC_PROCESSED_COUNT}) {
        QWidget* pCount = GetDlgItem(nID);
        pCount->resize(nWidth, pCount->height());
        // Both counts share one left edge and width, so either gives the same result.
        nLeft = pCount->x() + nWidth + m_nFolderGap;
    }
    for (int nID : {IDC_ORIGINALS_FOLDER, IDC_PROCESSED_FOLDER}) {
        QWidget* pFolder = GetDlgItem(nID);
        pFolder->move(nLeft, pFolder->y());
    }
}

void CFolderBar::SetFolderWidth(int nWidth)
{
    for (int nID : {IDC_ORIGINALS_FOLDER, IDC_PROCESSED_FOLDER}) {
        QWidget* pStatic = GetDlgItem(nID);
        // A narrow window can make the requested width negative; it then becomes 0.
        pStatic->resize(std::max(nWidth, 0), pStatic->height());
    }
}

// The cast truncates, so adding 0.5 first rounds sizes of zero or more: 10700 bytes give 1.512 +
// 0.5 = 2.012, hence 2.
int DownloadSeconds(int nBytes)
{
    // About 7075 bytes a second; halves round up.
    return static_cast<int>(nBytes * 0.000141343 + 0.5);
}
