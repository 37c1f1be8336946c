// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder bar under the tool bar: the current picture's caption, size and download time,
// and the Originals and Processed folders with the number of items the tree lists for each.
// It is laid out like a dialog template (404 x 28 dialog units), and stretches with the window.
#include "framework/Dialog.h"

#include <QFont>

enum FolderBarControl : int {
    IDC_ORIGINALS_FOLDER = 1005,
    IDC_PROCESSED_FOLDER = 1006,
    IDC_PICTURE_CAPTION = 1007,
    IDC_FILE_SIZE = 1008,
    IDC_ORIGINALS_COUNT = 1031,
    IDC_PROCESSED_COUNT = 1032,
};

class CFolderBar : public CDialog {
    Q_OBJECT
public:
    explicit CFolderBar(QWidget* pParent);

    // Gives the two folder statics the width, keeping their left, top and height.
    void SetFolderWidth(int nWidth);
    // Shows the two counts. Numbers wider than their statics widen both, and the folder
    // statics move right to keep their distance.
    void SetCounts(int nOriginals, int nProcessed);
    // The larger font of the picture caption and the two counts.
    const QFont& LargeFont() const { return m_largeFont; }

private:
    QFont m_largeFont;
    int m_nCountWidth = 0;  // the counts' width and their gap to the folders, as laid out
    int m_nFolderGap = 0;
};

// Seconds to download nBytes over a 56K modem, rounded to the nearest second.
int DownloadSeconds(int nBytes);
