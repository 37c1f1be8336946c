// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Processing Details": the Processed folder, whether it is set automatically, the size box
// for pictures for the web or e-mail, shown as a sentence and changed with "Size for Web", and
// how such copies are written: without private metadata, at a JPEG quality, within a size;
// whether sub-folders are included, how copies are named and whether they keep the date.
// The dialog edits copies; the caller applies them when it ends with OK.
#include "core/DocTypes.h"
#include "core/NamePattern.h"
#include "framework/Dialog.h"

#include <QFont>

class CSpecDlg : public CDialog {
    Q_OBJECT
public:
    explicit CSpecDlg(QWidget* pParent = nullptr);

    QString m_strProcessed;        // in/out: the Processed folder, at most 255 characters
    QString m_strOriginals;        // in: the Originals folder, which Browse and OK refuse
    int m_nHeight = 0;             // in/out: maximum height in tenths of the unit
    int m_nWidth = 0;              // in/out: maximum width in tenths of the unit
    SizeUnits m_nUnits = unitsPixels;  // in/out
    bool m_bAutoProcessed = false; // in/out: "Automatically set Processed Folder"
    bool m_bRemovePrivate = true;  // in/out: "Remove location and camera serial numbers"
    bool m_bWebSrgb = true;        // in/out: "Convert colours to sRGB"
    int m_nWebSharpen = 0;         // in/out: "Sharpen for the screen", a Sharpening step
    int m_nJpegQuality = 75;       // in/out: JPEG quality of copies for the web, 40 to 100
    int m_nMaxKB = 0;              // in/out: the most kilobytes a copy may have, 0 for no limit
    bool m_bSubFolders = false;    // in/out: "Include sub-folders"
    bool m_bKeepDates = true;      // in/out: "Copies keep the picture's date"
    QString m_strNamePattern = kDefaultNamePattern;  // in/out: "Name copies"
    CopyNameFields m_example;      // in: the first picture's, for the name shown as the pattern is typed
    QFont m_fontValues;            // the font of the width and height values

    // Writes the summary sentence and the three values beside it from the size fields.
    void UpdateSummary();
    // Shows the first picture's copy name by the pattern typed, or why it cannot be used.
    void UpdateExample();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    // Refuses an empty or relative folder, one that cannot be made, the Originals folder by
    // any spelling, and a name pattern that cannot name copies, keeping the dialog open; hands
    // back the folder cleaned of "." and "..".
    void OnOK() override;

private:
    void OnBrowse();
    void OnChange();
};
