// SPDX-License-Identifier: GPL-3.0-or-later
// Crop/Save Picture: writes the current picture, cut to the crop rectangle and scaled into the
// size box when it is for the web, as a JPEG into the Originals or the Processed folder.
#include "core/FittedPicture.h"
#include "core/Paths.h"
#include "core/PictureDates.h"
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

QString CTrimletDoc::CopyNameOfPicture(const QString& picture) const
{
    // Named as Resize All names it: the picture's place in the list is its counter, and the
    // copy's size is the area cut, fitted into the box for a copy for the web.
    const CRect area = CropArea(m_imgFull);
    const QSize cut(area.Width(), area.Height());
    const int nCounter = std::max(int(m_listedPictures.indexOf(picture)) + 1, 1);
    return PatternedCopyName(m_strNamePattern, {picture, GetNamePart(GetFolderPart(m_strPicturePath)),
                                                TimeTaken(m_imgFull, m_strPicturePath), nCounter,
                                                m_bResize ? FittedSize(cut, m_rcPixelBox) : cut});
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
    // A picture of a sub-folder is saved into that sub-folder, of the Originals folder or
    // mirrored in the Processed folder.
    const QString picture = PictureName();
    const QString subFolder = GetFolderPart(picture);
    const MirrorFolder mirror = ResolveMirrorFolder(m_strProcessed, subFolder);
    if (mirror.path.isEmpty()) {
        m_host.MessageBox(WithCause(LoadString(IDS_CANNOT_SAVE), mirror.cause), MB_OK);
        return;
    }
    SaveDialogFields dlg;
    dlg.m_strName = CopyNameOfPicture(picture);
    dlg.m_strOriginals = subFolder.isEmpty() ? m_strOriginals : JoinPath(m_strOriginals, subFolder);
    dlg.m_strProcessed = mirror.path;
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
    if (m_bKeepDates)
        SetModificationTime(path, TimeTaken(m_imgFull, m_strPicturePath));
    if (!written.bFits)
        ReportOverSizeLimit(1);
    if (!m_strDamage.isEmpty())
        //: %1 is the copy's name, %2 the original's damage.
        m_host.ShowStatusMessage(QCoreApplication::translate("CropSave", "%1 was copied though damaged: %2.")
                                     .arg(GetNamePart(path), m_strDamage));
    // A copy of an Originals picture in the Processed folder is listed under it from now on.
    const QString saved = JoinPath(dlg.m_nSavedIn == kindProcessed ? mirror.relative : subFolder, GetNamePart(path));
    if (dlg.m_nSavedIn == kindProcessed && m_nState == stateOriginal)
        m_copyOwners.Record(m_strProcessed, saved, picture);
    // The current picture's own file was replaced: show it as written.
    if (IsSameFile(path, m_strPicturePath) && !m_bGoToNext)
        SelectPicture(dlg.m_nSavedIn, saved);
    m_host.UpdateAllViews(dlg.m_nSavedIn == kindOriginal ? hintAddOriginal : hintAddProcessed, &path);
    // Next does nothing on the last picture; the folder bar's counts are refreshed either way.
    if (m_bGoToNext)
        m_host.PostCommand(ID_VIEW_NEXT_PICTURE);
    m_host.PostCommand(ID_REFRESH_FOLDER_BAR);
}
