// SPDX-License-Identifier: GPL-3.0-or-later
// Crop/Save Picture: writes the current picture, cut to the crop rectangle and scaled into the
// size box when it is for the web, as a JPEG into the Originals or the Processed folder.
#include "core/Paths.h"
#include "core/PictureFormats.h"
#include "core/TrimletDoc.h"
#include "core/WriteTarget.h"
#include "framework/FileIdentity.h"
#include "framework/CommandIds.h"
#include "framework/StringTable.h"

#include <QCoreApplication>

CRect CTrimletDoc::CropArea(const fipImage& img) const
{
    return m_rcCrop.IsRectEmpty() ? CRect(0, 0, int(img.getWidth()), int(img.getHeight())) : GetCropInPicture();
}

bool CTrimletDoc::CopyCropArea(fipImage& imgSource, fipImage& imgTarget)
{
    const CRect rc = CropArea(imgSource);
    return imgSource.copySubImage(imgTarget, rc.left, rc.top, rc.right, rc.bottom);
}

void CTrimletDoc::OnCropSave()
{
    if (!WaitForFullPicture())
        return;
    fipImage imgWork;
    if (!m_imgFull.isValid()) {
        m_host.MessageBox(LoadString(IDS_SELECT_PICTURE), MB_OK);
        return;
    }
    SaveDialogFields dlg;
    dlg.m_strName = CopyName(GetNamePart(m_strPicturePath));
    dlg.m_strOriginals = m_strOriginals;
    dlg.m_strProcessed = m_strProcessed;
    dlg.m_bGoToNext = m_bGoToNext;
    dlg.m_bForWeb = m_bResize != 0;
    dlg.m_bCropped = !m_rcCrop.IsRectEmpty();
    if (!m_host.RunDialog(dlg))
        return;

    CWaitCursor wait(m_host);
    m_bGoToNext = dlg.m_bGoToNext;
    m_bResize = dlg.m_bForWeb ? 1 : 0;
    if (m_bResize)
        FitToBox(m_imgFull, CropArea(m_imgFull), imgWork, m_rcPixelBox, false);
    else
        CopyCropArea(m_imgFull, imgWork);
    const QString path = dlg.m_strPath;
    // A copy for the web is encoded as the settings for such copies say; any other keeps the
    // quality of its original.
    QString cause;
    JpegWritten written;
    if (!SavePicture(imgWork, path, &cause, m_bResize ? WebJpegOptions() : JpegOptions{}, &written)) {
        m_host.MessageBox(WithCause(LoadString(IDS_CANNOT_SAVE), cause), MB_OK);
        return;
    }
    if (!written.bFits)
        ReportOverSizeLimit(1);
    if (!m_strDamage.isEmpty())
        //: %1 is the copy's name, %2 the original's damage.
        m_host.ShowStatusMessage(QCoreApplication::translate("CropSave", "%1 was copied though damaged: %2.")
                                     .arg(GetNamePart(path), m_strDamage));
    // A copy of an Originals picture in the Processed folder is listed under it from now on.
    if (dlg.m_nSavedIn == kindProcessed && m_nState == stateOriginal)
        m_copyOwners.Record(m_strProcessed, GetNamePart(path), GetNamePart(m_strPicturePath));
    // The current picture's own file was replaced: show it as written.
    if (IsSameFile(path, m_strPicturePath) && !m_bGoToNext)
        SelectPicture(dlg.m_nSavedIn, GetNamePart(path));
    m_host.UpdateAllViews(dlg.m_nSavedIn == kindOriginal ? hintAddOriginal : hintAddProcessed, &path);
    // Next does nothing on the last picture; the folder bar's counts are refreshed either way.
    if (m_bGoToNext)
        m_host.PostCommand(ID_VIEW_NEXT_PICTURE);
    m_host.PostCommand(ID_REFRESH_FOLDER_BAR);
}
