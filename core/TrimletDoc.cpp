#include "core/TrimletDoc.h"

#include "core/FittedPicture.h"
#include "core/Paths.h"
#include "core/PictureIO.h"
#include "core/WriteTarget.h"
#include "framework/FileIdentity.h"
#include "framework/FileReplace.h"
#include "framework/CommandIds.h"
#include "framework/FileProbe.h"
#include "framework/StringTable.h"

#include <QDir>
#include <algorithm>
#include <climits>

namespace {

const QString kPicturePattern = QStringLiteral("*.jpg");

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

CTrimletDoc::CTrimletDoc(CDocHost& host) : m_host(host)
{
    ReadSettings();
    m_pList = std::make_unique<CPictureList>(m_strOriginals);
    m_pList->SetPattern(kPicturePattern);

    OnCommand(ID_FILE_CROP_SAVE, [this] { OnCropSave(); });
    OnCommand(ID_EDIT_FLIP_HORIZONTAL, [this] { OnFlipHorizontal(); });
    OnCommand(ID_EDIT_FLIP_VERTICAL, [this] { OnFlipVertical(); });
    OnCommand(ID_EDIT_ROTATE_LEFT, [this] { OnRotateLeft(); });
    OnCommand(ID_EDIT_ROTATE_RIGHT, [this] { OnRotateRight(); });
    OnCommand(ID_EDIT_SIZE_TO_FIT, [this] { OnSizeToFit(); });
    OnCommand(ID_EDIT_TRUE_SIZE, [this] { OnTrueSize(); });
    OnCommand(ID_FILE_RESIZE_ALL, [this] { OnResizeAll(); });
    OnCommand(ID_EDIT_ADJUST_ROTATION, [this] { OnAdjustRotation(); });
}

CTrimletDoc::~CTrimletDoc() = default;

void CTrimletDoc::OnCloseDocument()
{
    WriteSettings();
}

bool CTrimletDoc::OpenFolder(const QString& folder)
{
    // The first picture names the folder's default Processed folder; none means no change.
    QString firstPicture;
    CPictureList probe(folder);
    if (!probe.Start(kPicturePattern, 0) || !probe.GetNext(firstPicture))
        return false;

    m_pList = std::make_unique<CPictureList>(folder);
    m_pList->SetPattern(kPicturePattern);
    m_strOriginals = folder;
    if (m_bAutoProcessed || IsSameFile(m_strOriginals, m_strProcessed))
        m_strProcessed = GetDefaultProcessedFolder(JoinPath(m_strOriginals, firstPicture));
    m_host.UpdateAllViews(hintRefill);
    m_host.PostCommand(ID_REFRESH_FOLDER_BAR);
    return true;
}

void CTrimletDoc::SelectPicture(int nKind, const QString& name)
{
    CWaitCursor wait(m_host);
    int nState = stateInvalid;
    if (nKind == stateOriginal || nKind == stateProcessed) {
        if (LoadSelectedPicture(nKind, name)) {
            nState = nKind;
        } else {
            m_nFileSize = 0;
            ClearPicture();
        }
    } else if (nKind == stateNone || nKind == stateNoPictures) {
        ClearPicture();
        m_strPicturePath.clear();
        m_nFileSize = 0;
        nState = m_pList->Count(kPicturePattern, 0) == 0 ? int(stateNoPictures) : nKind;
    }
    m_nState = nState;
    m_host.UpdateAllViews(hintRedraw);
    m_host.PostCommand(ID_REFRESH_FOLDER_BAR);
}

bool CTrimletDoc::LoadSelectedPicture(int nKind, const QString& name)
{
    const QString path = JoinPath(nKind == stateOriginal ? m_strOriginals : m_strProcessed, name);
    if (GetFileState(path, &m_nFileSize) == 0)
        return false;
    m_strPicturePath = path;
    // Taken before the read, so that a change while reading also counts as a change.
    m_idPicture = ReadFileIdentity(path);
    const bool bLoaded = m_bPreviewLoads
                             ? LoadPictureReduced(m_imgFull, path, m_rcView.Width(), m_rcView.Height())
                             : LoadPicture(m_imgFull, path);
    if (!bLoaded)
        return false;
    if (m_bSizeToFit)
        FitDisplayCopy();
    m_nAngle = 0;
    m_nFlips = 0;
    return true;
}

void CTrimletDoc::ClearPicture()
{
    m_rcCrop.SetRectEmpty();
    m_idPicture = {};
    m_imgFull.clear();
    m_imgFit.clear();
}

void CTrimletDoc::SetProcessedFolder(const QString& folder)
{
    // The dialog refuses both; copies must never land among the originals or relative to
    // the working folder.
    if (!FolderSettingProblem(folder).isEmpty() || IsSameFile(folder, m_strOriginals))
        return;
    m_strProcessed = QDir::cleanPath(folder);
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
    if (m_dScale <= 0.0) {
        rcOut.SetRectEmpty();
        return;
    }
    const CRect picture(0, 0, int(m_imgFull.getWidth()), int(m_imgFull.getHeight()));
    rcOut = CRect::Intersect(ScaleRect(m_rcCrop, 1.0 / m_dScale), picture);
}

QString CTrimletDoc::GetCaption() const
{
    const QString name = GetNamePart(m_strPicturePath);
    if (name.isEmpty())
        return LoadString(AFX_IDS_APP_TITLE);
    const QSize size = FullPictureSize(m_imgFull);  // a reduced read counts at its full size
    return QString::asprintf("%d X %d  %s", size.width(), size.height(), name.toUtf8().constData());
}

QSize CTrimletDoc::GetPictureSize(bool bFull) const
{
    const fipImage& img = bFull || !m_bSizeToFit ? m_imgFull : m_imgFit;
    return QSize(int(img.getWidth()), int(img.getHeight()));
}

bool CTrimletDoc::SavePicture(fipImage& img, const QString& path, QString* pCause, const JpegOptions& options,
                              JpegWritten* pWritten)
{
    QString cause;
    const QString folder = GetFolderPart(path);
    const int nFileState = GetFileState(path);
    if (!QDir::isAbsolutePath(path))
        cause = path + ": The path is not a full path.";  // never relative to the working folder
    else if (nFileState == -1)
        cause = FolderWriteProblem(folder).isEmpty() ? path + ": The file is read-only." : FolderWriteProblem(folder);
    else if (nFileState == 0 && !CreateFolderPath(folder))
        cause = FolderSettingProblem(folder).isEmpty() ? folder + ": The folder cannot be made." : FolderSettingProblem(folder);
    else if (WriteJpeg(img, path, &cause, options, pWritten))
        return true;
    else if (cause.isEmpty())
        cause = path + ": The picture cannot be encoded as JPEG.";
    if (pCause)
        *pCause = cause;
    return false;
}

JpegOptions CTrimletDoc::WebJpegOptions() const
{
    return {m_nJpegQuality, m_bRemovePrivate, qint64(m_nMaxKB) * 1000};
}

void CTrimletDoc::ReportOverSizeLimit(int nCopies)
{
    const QString copies = nCopies == 1 ? QStringLiteral("A copy is") : QString::number(nCopies) + " copies are";
    m_host.ShowStatusMessage(QString("%1 larger than %2 KB even at the lowest quality, %3.")
                                 .arg(copies).arg(m_nMaxKB).arg(kMinJpegQuality));
}
