// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessingOptions.h"

#include "SpecDlg.h"
#include "core/TrimletDoc.h"

// Copies the document's settings into a CSpecDlg, runs it modally and copies them back on IDOK.
// The dialog works on its own copies, so a cancel leaves the document as it was.
void OnProcessingOptions(CTrimletDoc& doc, QWidget* pParent)
{
    CSpecDlg dlg(pParent);
    dlg.m_strProcessed = doc.m_strProcessed;
    dlg.m_strOriginals = doc.m_strOriginals;
    dlg.m_bAutoProcessed = doc.m_bAutoProcessed;
    dlg.m_nHeight = doc.m_nHeight;
    dlg.m_nWidth = doc.m_nWidth;
    dlg.m_nUnits = doc.m_nUnits;
    dlg.m_bRemovePrivate = doc.m_bRemovePrivate;
    dlg.m_bWebSrgb = doc.m_bWebSrgb;
    dlg.m_nWebSharpen = doc.m_nWebSharpen;
    dlg.m_nJpegQuality = doc.m_nJpegQuality;
    dlg.m_nMaxKB = doc.m_nMaxKB;
    dlg.m_bSubFolders = doc.m_bSubFolders;
    dlg.m_bKeepDates = doc.m_bKeepDates;
    dlg.m_strNamePattern = doc.m_strNamePattern;
    // Goes in only, like m_strOriginals: the dialog needs it to show an example name and never
    // hands it back.
    dlg.m_example = doc.FirstPictureNameFields();
    if (dlg.DoModal() != IDOK)
        return;

    // The folder and the sub-folder setting go through the document's setters, while the other
    // values are assigned directly.
    doc.SetProcessedFolder(dlg.m_strProcessed);
    doc.m_bAutoProcessed = dlg.m_bAutoProcessed;
    doc.m_nHeight = dlg.m_nHeight;
    doc.m_nWidth = dlg.m_nWidth;
    doc.m_nUnits = dlg.m_nUnits;
    doc.m_bRemovePrivate = dlg.m_bRemovePrivate;
    doc.m_bWebSrgb = dlg.m_bWebSrgb;
    doc.m_nWebSharpen = dlg.m_nWebSharpen;
    doc.m_nJpegQuality = dlg.m_nJpegQuality;
    doc.m_nMaxKB = dlg.m_nMaxKB;
    doc.m_bKeepDates = dlg.m_bKeepDates;
    doc.m_strNamePattern = dlg.m_strNamePattern;
    doc.SetSubFolders(dlg.m_bSubFolders);
    // The next save uses the new size at once.
    doc.UpdatePixelBox();
}
