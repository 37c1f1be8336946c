// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TrimletDoc.h"

#include "core/DisplayCopy.h"
#include "core/FittedPicture.h"
#include "core/FolderListing.h"
#include "core/Paths.h"
#include "core/PictureCache.h"
#include "core/PictureDamage.h"
#include "core/PictureFormats.h"
#include "core/PictureLoader.h"
#include "core/PictureRelease.h"
#include "core/PictureIO.h"
#include "core/ResizeBatch.h"
#include "core/WriteTarget.h"
#include "framework/FileIdentity.h"
#include "framework/FileReplace.h"
#include "framework/CommandIds.h"
#include "framework/FileProbe.h"
#include "framework/ShownName.h"
#include "framework/RunAside.h"
#include "framework/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>

namespace {

// A coordinate times a factor, rounded half up and truncated toward zero.
int ScaleCoordinate(int value, double factor)
{
    return static_cast<int>(std::clamp(value * factor + 0.5, double(INT_MIN), double(INT_MAX)));
}

CRect ScaleRect(const CRect& rc, double factor)
{
    return CRect(ScaleCoordinate(rc.left, factor), ScaleCoordinate(rc.top, factor),
                 ScaleCoordinate(rc.right, factor), ScaleCoordinate(rc.bottom, factor));
}

}  // namespace

CTrimletDoc::CTrimletDoc(CDocHost& host)
    : m_host(host),
      m_pLoader(std::make_unique<CPictureLoader>([this](bool bOk, DisplayCopy& result) { OnPictureLoaded(bOk, result); })),
      m_pCache(std::make_unique<CPictureCache>())
{
    ReadSettings();
    m_pList = std::make_unique<CPictureList>(m_strOriginals);

    OnCommand(ID_FILE_CROP_SAVE, [this] { OnCropSave(); });
    OnCommand(ID_EDIT_FLIP_HORIZONTAL, [this] { OnFlipHorizontal(); });
    OnCommand(ID_EDIT_FLIP_VERTICAL, [this] { OnFlipVertical(); });
    OnCommand(ID_EDIT_ROTATE_LEFT, [this] { OnRotateLeft(); });
    OnCommand(ID_EDIT_ROTATE_RIGHT, [this] { OnRotateRight(); });
    OnCommand(ID_EDIT_SIZE_TO_FIT, [this] { OnSizeToFit(); });
    OnCommand(ID_EDIT_TRUE_SIZE, [this] { OnTrueSize(); });
    OnCommand(ID_FILE_RESIZE_ALL, [this] { OnResizeAll(); });
    OnCommand(ID_EDIT_ADJUST_ROTATION, [this] { OnAdjustRotation(); });
    for (int nID = ID_CROP_SHAPE_FREE; nID <= ID_CROP_SHAPE_CUSTOM; ++nID)
        OnCommand(nID, [this, nID] { OnCropShape(nID); });
    OnCommand(ID_CROP_SHAPE_TURN, [this] { OnTurnCropShape(); });
    OnCommand(ID_CROP_SIZE, [this] { OnCropSize(); });
    OnCommand(ID_CROP_AWAY_CORNERS, [this] { OnCropAwayCorners(); });
    OnCommand(ID_LEVEL_BY_LINE, [this] { OnLevelByLine(); });
}

CTrimletDoc::~CTrimletDoc() = default;

void CTrimletDoc::OnCloseDocument()
{
    WriteSettings();
}

bool CTrimletDoc::OpenFolder(const QString& folder)
{
    // Listed on a worker, once: the tree's fill takes this listing. The first picture names
    // the folder's default Processed folder; none means no change. A Processed folder set
    // automatically will be the one inside the folder: its copies are never listed as originals.
    PictureNames pictures = ListPicturesAside(folder, {m_bAutoProcessed ? JoinPath(folder, "Processed") : QString()});
    if (pictures.names.isEmpty())
        return false;
    const QString firstPicture = pictures.names.constFirst();
    m_openedListing = std::move(pictures);

    m_pList = std::make_unique<CPictureList>(folder);
    m_strOriginals = folder;
    if (m_bAutoProcessed || IsSameFile(m_strOriginals, m_strProcessed))
        m_strProcessed = GetDefaultProcessedFolder(JoinPath(m_strOriginals, firstPicture), m_strOriginals);
    m_host.UpdateAllViews(hintRefill);
    m_host.PostCommand(ID_REFRESH_FOLDER_BAR);
    return true;
}

PictureNames CTrimletDoc::ListOriginals()
{
    PictureNames pictures;
    if (m_openedListing)
        pictures = std::move(*m_openedListing);
    else
        pictures = ListPicturesAside(m_strOriginals);
    m_openedListing.reset();
    m_nListedPictures = int(pictures.names.size());
    m_listedPictures = pictures.names;
    return pictures;
}

PictureNames CTrimletDoc::ListPicturesAside(const QString& folder, const QStringList& skipFolders) const
{
    return RunAside<PictureNames>([folder, bSubFolders = m_bSubFolders, skip = skipFolders + QStringList{m_strProcessed}] {
        return ListPictures(folder, bSubFolders, skip);
    });
}

void CTrimletDoc::SelectPicture(TreeItemKind nKind, const QString& name)
{
    // The picture shown before is of no use any more, nor anything still being decoded of it.
    // Its memory is let go on the pool once the new picture is shown: the system takes a few
    // milliseconds to take it back.
    m_pLoader->Cancel();
    ReleaseAside(m_imgOutgoing);  // empties it, so the swap leaves no full picture
    SwapPictures(m_imgOutgoing, m_imgFull);
    m_sizeFull = QSize(0, 0);
    m_idPicture = {};
    m_strDamage.clear();
    m_readReport = {};
    m_nFileSize = 0;
    m_nAngle = 0;
    m_sizeUnlevelled = QSize();
    m_nFlips = 0;
    m_nTurns = 0;
    if (nKind == kindFolder) {
        ClearPicture();
        m_strPicturePath.clear();
        if (m_nListedPictures < 0)  // no fill yet
            m_nListedPictures = int(ListPicturesAside(m_strOriginals).names.size());
        EnterLoadState(LoadState::none, m_nListedPictures == 0 ? stateNoPictures : stateNone, hintRedraw);
        return;
    }
    // Named even when it cannot be read, so the caption never shows the previous picture.
    m_strPicturePath = JoinPath(nKind == kindOriginal ? m_strOriginals : m_strProcessed, name);
    const PictureState nState = nKind == kindOriginal ? stateOriginal : stateProcessed;
    // In Size to Fit the previous display copy stays, dimmed by the views, until the new one
    // comes; in True Size there is nothing to show meanwhile.
    DisplayCopy copy;
    if (TakeReadyPicture(nKind, name, copy)) {
        m_nState = nState;
        ShowPicture(true, copy);
        return;
    }
    EnterLoadState(LoadState::loading, nState, hintRedraw);
}

bool CTrimletDoc::TakeReadyPicture(TreeItemKind nKind, const QString& name, DisplayCopy& copy)
{
    // While a batch runs, each picture is only glanced at, fitted to the view: as the batch
    // read it, else from a reduced read; a command reads the full picture when it needs it.
    if (m_pBatch) {
        fipImage read;
        if (nKind != kindOriginal || !m_pBatch->TakeRead(name, read)) {
            m_pLoader->Start(CLoadTask::taskDisplayCopy, m_strPicturePath, m_rcView);
            return false;
        }
        copy.report.nFileSize = QFileInfo(m_strPicturePath).size();
        copy.sizeFull = FullPictureSize(read);
        MakeGlanceCopy(read, DisplaySize(copy.sizeFull, m_rcView, copy.dScale), copy.img);
        MarkDamaged(copy.img, DamageOf(read));
        return true;
    }
    // True Size shows the full picture itself; Size to Fit its display copy until it follows,
    // from a first look at a picture not prepared.
    const CLoadTask::Kind kind = m_bSizeToFit ? CLoadTask::taskDisplayCopy : CLoadTask::taskFullPicture;
    std::shared_ptr<CLoadTask> task = m_pCache->Take(kind, m_strPicturePath, m_rcView);
    if (task && task->IsDone()) {
        task->TakeResult(copy);
        return true;
    }
    if (task)
        m_pLoader->Follow(std::move(task));
    else if (m_bSizeToFit)
        m_pLoader->Start(CLoadTask::taskFirstLook, m_strPicturePath, m_rcView);
    else
        m_pLoader->Start(CLoadTask::taskFullPicture, m_strPicturePath);
    return false;
}

void CTrimletDoc::ShowPicture(bool bOk, DisplayCopy& copy)
{
    ReleaseAside(m_imgOutgoing);
    NoteReadReport(copy.report);
    if (!bOk) {
        // The path stays, and what the read found is shown with it.
        ClearPicture();
        EnterLoadState(LoadState::failed, stateInvalid, hintRedraw);
        return;
    }
    m_idPicture = copy.id;
    m_sizeFull = copy.sizeFull;
    if (copy.bUnusableProfile)
        m_host.ShowStatusMessage(tr("%1: its colour profile cannot be used, so its colours are taken as sRGB.")
                                     .arg(ShownName(GetNamePart(m_strPicturePath))));
    if (copy.img.isValid()) {
        m_strDamage = DamageOf(copy.img);
        SwapPictures(m_imgFit, copy.img);
        m_dScale = copy.dScale;
    }
    if (copy.full.isValid()) {  // decoded at full size already
        SwapPictures(m_imgFull, copy.full);
        m_strDamage = DamageOf(m_imgFull);
        m_sizeFull = FullPictureSize(m_imgFull);
        EnterLoadState(LoadState::fullPicture, m_nState, hintRedraw);
        return;
    }
    // The views are told first; the full picture's job then starts behind what they do. A
    // coarse display copy is made again from the full picture, on the same worker.
    EnterLoadState(LoadState::displayCopy, m_nState, hintRedraw);
    if (!m_pBatch)
        m_pLoader->Start(CLoadTask::taskFullPicture, m_strPicturePath, copy.bCoarse ? m_rcView : CRect());
}

void CTrimletDoc::ReloadPicture()
{
    if (m_nState == stateOriginal || m_nState == stateProcessed)
        SelectPicture(m_nState == stateOriginal ? kindOriginal : kindProcessed, PictureName());
}

void CTrimletDoc::OnScreenColoursChanged()
{
    m_pCache->Clear();
    // Nothing is edited before the full picture is there, so a picture still loading is simply
    // read again.
    if (IsLoadingFullPicture()) {
        ReloadPicture();
        return;
    }
    if (m_bSizeToFit && m_imgFull.isValid())
        FitDisplayCopy();
    m_host.UpdateAllViews(hintColours);
}

CopyNameFields CTrimletDoc::FirstPictureNameFields() const
{
    const QString first = m_listedPictures.value(0, QStringLiteral("IMG_0001.JPG"));
    return RunAside<CopyNameFields>([originals = m_strOriginals, first, box = m_rcPixelBox] {
        return ReadNameFields(originals, first, 1, box, true);
    });
}

QString CTrimletDoc::PictureName() const
{
    const QString folder = m_nState == stateProcessed ? m_strProcessed : m_strOriginals;
    return RelativeName(folder, m_strPicturePath);
}

void CTrimletDoc::EnterLoadState(LoadState load, PictureState nState, UpdateHint nHint)
{
    m_load = load;
    m_nState = nState;
    m_host.UpdateAllViews(nHint);
    // The caption and the counts follow a new selection; a full picture arriving changes neither.
    if (nHint != hintFullPicture)
        m_host.PostCommand(ID_REFRESH_FOLDER_BAR);
}

void CTrimletDoc::NoteReadReport(const ReadReport& report)
{
    m_readReport = report;
    m_nFileSize = int(std::min<qint64>(report.nFileSize, INT_MAX));
}

void CTrimletDoc::PreparePicture(TreeItemKind nKind, const QString& name)
{
    if (m_pBatch || nKind == kindFolder)
        return;
    const QString path = JoinPath(nKind == kindOriginal ? m_strOriginals : m_strProcessed, name);
    if (m_bSizeToFit)
        m_pCache->Prepare(CLoadTask::taskDisplayCopy, path, m_rcView);
    else
        m_pCache->Prepare(CLoadTask::taskFullPicture, path);
}

bool CTrimletDoc::WaitForFullPicture()
{
    if (m_load != LoadState::loading && m_load != LoadState::displayCopy)
        return true;
    CWaitCursor wait(m_host);
    // Each delivery moves the load state on: to the display copy, the full picture or failed.
    while (m_load == LoadState::loading || m_load == LoadState::displayCopy) {
        // A picture shown from a batch's read has no full decode under way: it is read now.
        if (!m_pLoader->IsLoading())
            m_pLoader->Start(CLoadTask::taskFullPicture, m_strPicturePath);
        m_pLoader->Wait();
    }
    return m_load == LoadState::fullPicture;
}

void CTrimletDoc::OnPictureLoaded(bool bOk, DisplayCopy& result)
{
    if (m_load == LoadState::loading || !bOk) {
        ShowPicture(bOk, result);
        return;
    }
    // A picture glanced at from a batch's read has its identity from this read.
    if (!m_idPicture.IsValid())
        m_idPicture = result.id;
    SwapPictures(m_imgFull, result.full);
    m_sizeFull = FullPictureSize(m_imgFull);
    // A display copy made with the full picture replaces a coarse one.
    const bool bNewCopy = result.img.isValid();
    if (bNewCopy) {
        SwapPictures(m_imgFit, result.img);
        m_dScale = result.dScale;
    }
    // The full decode may find damage the reduced one did not reach: then the views redraw.
    const bool bNewDamage = m_strDamage.isEmpty() && !DamageOf(m_imgFull).isEmpty();
    if (bNewDamage)
        m_strDamage = DamageOf(m_imgFull);
    EnterLoadState(LoadState::fullPicture, m_nState, bNewDamage || bNewCopy ? hintRedraw : hintFullPicture);
}

QSize CTrimletDoc::FullSize() const
{
    return m_imgFull.isValid() ? FullPictureSize(m_imgFull) : m_sizeFull;
}

void CTrimletDoc::ClearPicture()
{
    m_pLoader->Cancel();
    m_rcCrop.SetRectEmpty();
    m_idPicture = {};
    m_strDamage.clear();
    ReleaseAside(m_imgFull);
    ReleaseAside(m_imgOutgoing);
    m_imgFit.clear();
    m_sizeFull = QSize(0, 0);
}

void CTrimletDoc::SetProcessedFolder(const QString& folder)
{
    // The dialog refuses both; copies must never land among the originals or relative to
    // the working folder. The same folder again leaves the tree, the selection and the crop
    // as they are.
    if (!FolderSettingProblem(folder).isEmpty() || IsSameFile(folder, m_strOriginals) ||
        QDir::cleanPath(folder) == m_strProcessed || IsSameFile(folder, m_strProcessed))
        return;
    m_strProcessed = QDir::cleanPath(folder);
    m_host.UpdateAllViews(hintRefill);
    m_host.PostCommand(ID_REFRESH_FOLDER_BAR);
}

void CTrimletDoc::SetSubFolders(bool bSubFolders)
{
    if (bSubFolders == m_bSubFolders)
        return;
    m_bSubFolders = bSubFolders;
    m_host.UpdateAllViews(hintRefill);
    m_host.PostCommand(ID_REFRESH_FOLDER_BAR);
}

void CTrimletDoc::ConvertCropRect(CRect& rcOut, bool bToPicture)
{
    if (!bToPicture) {
        rcOut = ScaleRect(m_rcCrop, m_dScale);
        return;
    }
    m_rcCrop.NormalizeRect();
    rcOut = ToPicturePixels(m_rcCrop);
}

CRect CTrimletDoc::GetCropInPicture() const
{
    if (const std::optional<CRect> exact = ExactCrop())
        return *exact;
    CRect rc = m_rcCrop;
    rc.NormalizeRect();
    if (!m_bSizeToFit)
        return rc;
    // A frame of a shape keeps it in the picture's pixels too, within one pixel.
    return FitAspect(ToPicturePixels(rc), CropAspect());
}

std::optional<CRect> CTrimletDoc::ExactCrop() const
{
    if (m_rcCropExact.IsRectEmpty() || m_rcCrop != m_rcCropExactShown)
        return std::nullopt;
    return m_rcCropExact;
}

std::optional<CRect> CTrimletDoc::CropToKeep() const
{
    if (const std::optional<CRect> exact = ExactCrop())
        return exact;
    if (m_rcCrop.IsRectEmpty() || CropAspect() <= 0.0)
        return std::nullopt;
    return GetCropInPicture();
}

void CTrimletDoc::SetCropInPicture(const CRect& rc)
{
    m_rcCropExact = rc;
    m_rcCrop = m_bSizeToFit ? ScaleRect(rc, m_dScale) : rc;
    m_rcCropExactShown = m_rcCrop;
}

CRect CTrimletDoc::ToPicturePixels(const CRect& rc) const
{
    if (m_dScale <= 0.0)
        return {};
    const QSize size = FullSize();
    const CRect picture(0, 0, size.width(), size.height());
    return CRect::Intersect(ScaleRect(rc, 1.0 / m_dScale), picture);
}

QString CTrimletDoc::GetCaption() const
{
    const QString name = GetNamePart(m_strPicturePath);
    if (name.isEmpty())
        return LoadString(AFX_IDS_APP_TITLE);
    // Its size is known once its first read arrives.
    if (m_load == LoadState::loading)
        return ShownName(name);
    const QSize size = FullSize();
    //: The picture's caption: %1 X %2 is its width and height, %3 its name.
    return tr("%1 X %2  %3").arg(QString::number(size.width()), QString::number(size.height()), ShownName(name));
}

QSize CTrimletDoc::GetPictureSize(bool bFull) const
{
    if (bFull || !m_bSizeToFit)
        return FullSize();
    return QSize(int(m_imgFit.getWidth()), int(m_imgFit.getHeight()));
}

bool CTrimletDoc::SavePicture(fipImage& img, const QString& path, QString* pCause, const JpegOptions& options,
                              JpegWritten* pWritten)
{
    QString cause;
    const QString folder = GetFolderPart(path);
    const FileState nFileState = GetFileState(path);
    if (!QDir::isAbsolutePath(path))
        cause = tr("%1: The path is not a full path.").arg(ShownName(path));  // never relative to the working folder
    else if (nFileState == fileReadOnly)
        cause = FolderWriteProblem(folder).isEmpty() ? tr("%1: The file is read-only.").arg(ShownName(path)) : FolderWriteProblem(folder);
    else if (nFileState == fileCannotOpen && !CreateFolderPath(folder))
        cause = FolderSettingProblem(folder).isEmpty() ? tr("%1: The folder cannot be made.").arg(ShownName(folder))
                                                       : FolderSettingProblem(folder);
    else if (WriteJpeg(img, path, &cause, options, pWritten))
        return true;
    else if (cause.isEmpty())
        cause = tr("%1: The picture cannot be encoded as JPEG.").arg(ShownName(path));
    if (pCause)
        *pCause = cause;
    return false;
}

JpegOptions CTrimletDoc::WebJpegOptions() const
{
    return {m_nJpegQuality, m_bRemovePrivate, qint64(m_nMaxKB) * 1000, m_bWebSrgb, Sharpening(m_nWebSharpen)};
}

void CTrimletDoc::ReportOverSizeLimit(int nCopies)
{
    //: %1 is the size limit in KB, %2 the lowest JPEG quality tried.
    const QString one = tr("A copy is larger than %1 KB even at the lowest quality, %2.");
    //: %1 is the number of copies, %2 the size limit in KB, %3 the lowest JPEG quality tried.
    const QString many = tr("%1 copies are larger than %2 KB even at the lowest quality, %3.");
    m_host.ShowStatusMessage(nCopies == 1 ? one.arg(m_nMaxKB).arg(kMinJpegQuality)
                                          : many.arg(nCopies).arg(m_nMaxKB).arg(kMinJpegQuality));
}
