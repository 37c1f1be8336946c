// Resize All: a copy of every picture of the Originals folder, scaled into the size box for
// the web or e-mail, written under the same name into the Processed folder.
#include "core/FittedPicture.h"
#include "core/Paths.h"
#include "core/TrimletDoc.h"
#include "core/WriteTarget.h"
#include "framework/CommandIds.h"
#include "framework/FileIdentity.h"
#include "framework/StringTable.h"

namespace {

// One picture of the batch: asks before a copy is replaced, reads the picture fitted into the
// box and writes it. False when the write failed and the batch must stop.
bool ResizeOnePicture(CTrimletDoc& doc, const QString& name, bool bAskOverwrite)
{
    CDocHost& host = doc.Host();
    const WriteTarget target = ResolveCopyTarget(doc.m_strProcessed, name);
    if (target.path.isEmpty()) {
        host.MessageBox(WithCause(LoadString(IDS_CANNOT_SAVE), target.cause));
        return false;
    }
    if (bAskOverwrite && target.nState == 1 &&
        host.MessageBox("File exists: " + target.name + "\nDo you want to replace it?", MB_YESNO) != IDYES)
        return true;

    fipImage img;
    if (!LoadPictureFitted(img, JoinPath(doc.m_strOriginals, name), doc.m_rcPixelBox)) {
        host.UpdateWindow();
        host.MessageBox("Cannot process image: " + name);
        return true;
    }
    QString cause;
    if (!doc.SavePicture(img, target.path, &cause)) {
        host.MessageBox(WithCause(LoadString(IDS_CANNOT_SAVE), cause));
        return false;
    }
    host.UpdateAllViews(hintAddProcessed, &target.name);
    return true;
}

}  // namespace

void CTrimletDoc::OnResizeAll()
{
    // Copies written to an empty or relative folder would land relative to the working folder,
    // and copies written into the Originals folder would replace the originals themselves.
    if (const QString problem = FolderSettingProblem(m_strProcessed); !problem.isEmpty()) {
        m_host.MessageBox(WithCause(LoadString(IDS_CANNOT_SAVE), problem));
        return;
    }
    if (IsSameFile(m_strOriginals, m_strProcessed)) {
        m_host.MessageBox(LoadString(IDS_SAME_AS_ORIGINALS));
        return;
    }
    BulkDialogFields fields;
    fields.m_nImages = m_pList->Count("*.jpg", 0);
    if (!m_host.RunDialog(fields))
        return;

    CWaitCursor wait(m_host);
    // The batch shows each picture at true size, which spares a fitted copy for every one. A
    // crop rectangle goes along into full-picture pixels, as with the True Size command.
    if (m_bSizeToFit) {
        m_bSizeToFit = false;
        ConvertCropRect(m_rcCrop, true);
    }
    m_host.SendCommand(ID_FIRST_PICTURE);

    // A list of its own: the folder bar counts the pictures with the document's list while
    // the batch runs, which would end a pass over that one.
    CPictureList list(m_strOriginals);
    list.Start("*.jpg;", 0);
    QString name;
    int nCurrent = 0;
    while (list.GetNext(name)) {
        m_host.ShowProgress(++nCurrent, fields.m_nImages);
        if (!ResizeOnePicture(*this, name, fields.m_bAskOverwrite))
            break;
        m_host.SendCommand(ID_VIEW_NEXT_PICTURE);
        m_host.SendCommand(ID_REFRESH_FOLDER_BAR);
        m_host.UpdateWindow();
    }
    m_host.ShowProgress(0, 0);
}
