// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands of the document: the two display modes, the flips, the 90-degree turns
// that are written into the picture's file, and the levelling by a small angle.
#include "core/BandedWork.h"
#include "core/FittedPicture.h"
#include "core/Paths.h"
#include "core/PictureDamage.h"
#include "core/PictureFormats.h"
#include "core/PictureReader.h"
#include "core/PictureIO.h"
#include "core/PictureSwap.h"
#include "core/PngTiffTurn.h"
#include "core/TrimletDoc.h"
#include "core/WriteTarget.h"
#include "framework/CommandIds.h"
#include "framework/FileIdentity.h"
#include "framework/FileProbe.h"
#include "framework/ShownName.h"
#include "framework/StringTable.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>


namespace {

void FlipPicture(CTrimletDoc& doc, BOOL (fipImage::*flip)(), int nFlip)
{
    if (!doc.WaitForFullPicture())
        return;
    CWaitCursor wait(doc.Host());
    (doc.m_imgFull.*flip)();
    doc.m_nFlips ^= nFlip;
    if (doc.m_bSizeToFit)
        (doc.m_imgFit.*flip)();
    doc.Host().UpdateAllViews(hintRedraw);
}

// After a quarter turn: a crop rectangle no longer frames what it framed, and in Size to Fit
// the turned picture is fitted into the view again.
void ShowTurnedPicture(CTrimletDoc& doc)
{
    doc.m_rcCrop.SetRectEmpty();
    if (doc.m_bSizeToFit)
        doc.FitDisplayCopy();
    doc.Host().UpdateAllViews(hintRedraw);
    doc.Host().PostCommand(ID_REFRESH_FOLDER_BAR);  // the picture's sides swapped
}

void ReportTurnFailure(CTrimletDoc& doc, const QString& cause)
{
    //: %1 is the picture's path.
    doc.Host().MessageBox(WithCause(QCoreApplication::translate("EditCommands", "Sorry - Cannot save the turned picture to %1\n"
                                                                                "The picture and its file were left as they were.")
                                        .arg(ShownName(doc.m_strPicturePath)),
                                    cause));
}

// What a quarter turn made: the picture turned, and its file.
struct Turned {
    fipImage img;           // the picture turned; invalid when it could not be turned
    bool bWritten = false;  // the file was turned without loss
    QString cause;          // why a PNG or TIFF file was not
};

// Pictures larger than this are not turned in memory when their file turns without loss: the
// picture is let go before the file's turn and read again from the turned file. A turn needs
// about as much memory again as the picture (a second picture, or all of a JPEG's coefficients
// twice over), so turning both would hold three or four pictures' worth at once.
constexpr quint64 kTurnTogetherPixels = 50'000'000;

// Turns the picture into turned.img and the file at target (in format) without loss: a PNG
// or TIFF file always, in its own pixels with the levelling and flips made to the picture; a
// JPEG file while the picture is still exactly as read (not flipped, not levelled), in its
// compressed data. The two do not depend on each other, so the file's turn runs on the
// thread pool meanwhile. A large picture whose file turns without loss is let go first and
// turned in its file alone: turned.img stays invalid, and the picture is read again.
Turned TurnPictureAndFile(CTrimletDoc& doc, PictureFormat format, bool bLeft, const QString& target)
{
    Turned turned;
    const bool bJpeg = format == PictureFormat::jpeg;
    const bool bLossless = !bJpeg || (doc.m_nFlips == 0 && doc.m_nAngle == 0 && GetFileState(target) == fileWritable);
    const PictureTurn turn{bLeft, doc.m_nAngle, (doc.m_nFlips & flipHorizontal) != 0, (doc.m_nFlips & flipVertical) != 0};
    const auto turnFile = [&] {
        turned.bWritten = bJpeg ? TurnJpegFile(target, bLeft) : TurnPngOrTiffFile(target, format, turn, &turned.cause);
    };
    const bool bLarge = quint64(doc.m_imgFull.getWidth()) * doc.m_imgFull.getHeight() > kTurnTogetherPixels;
    if (bLarge && bLossless && (!bJpeg || JpegFileTurnsLosslessly(target, bLeft))) {
        doc.m_imgFull.clear();
        turnFile();
        return turned;
    }
    FIBITMAP* pPicture = doc.m_imgFull;
    RunPieces(bLossless ? 2 : 1, [&](int nPiece) {
        if (nPiece == 0)
            turned.img = FreeImage_Rotate(pPicture, bLeft ? 90.0 : -90.0);  // a new picture: no copy first
        else
            turnFile();
    });
    return turned;
}

// Turns the picture of a HEIC or WebP file on the screen only: such a file is never written
// again (most cannot be encoded again without loss, and the copies the program writes are
// JPEG). The turn stays through levelling and flips until the picture is read again. The
// status bar says so, and that a turned copy can be saved with Crop/Save, once for each
// picture.
void TurnOnScreenOnly(CTrimletDoc& doc, bool bLeft)
{
    if (!doc.m_imgFull.rotate(bLeft ? 90.0 : -90.0)) {
        //: %1 is the picture's path.
        doc.Host().MessageBox(QCoreApplication::translate("EditCommands", "Sorry - Cannot turn the picture %1\nThe picture was left as it was.")
                                  .arg(ShownName(doc.m_strPicturePath)));
        return;
    }
    doc.m_nTurns = (doc.m_nTurns + (bLeft ? 1 : 3)) % 4;
    ShowTurnedPicture(doc);
    if (doc.m_strTurnTold == doc.m_strPicturePath)
        return;
    doc.m_strTurnTold = doc.m_strPicturePath;
    //: %1 is the picture's name.
    doc.Host().ShowStatusMessage(QCoreApplication::translate("EditCommands", "%1: turned on the screen only, not in the file. "
                                                                             "Crop/Save Picture saves a turned copy.")
                                     .arg(ShownName(GetNamePart(doc.m_strPicturePath))));
}

// Turns the picture by a quarter to the left or right and writes it into its file at once:
// the file the picture's path leads to, through any links. Only a successful write changes
// the picture in memory; otherwise the user is told and both the file and the picture stay
// as they were. A file replaced, changed or deleted since it was read is not written over:
// it is shown as it now is.
void TurnPicture(CTrimletDoc& doc, bool bLeft)
{
    if (!doc.WaitForFullPicture())
        return;
    CWaitCursor wait(doc.Host());
    const QString path = doc.m_strPicturePath;
    if (ReadFileIdentity(path) != doc.m_idPicture) {
        // The file as it is now is on the screen before the message says so.
        doc.ReloadPicture();
        doc.WaitForFullPicture();
        ReportTurnFailure(doc, QCoreApplication::translate("EditCommands", "%1: The file was changed or deleted since it was read; "
                                                                           "it is shown as it is now.")
                                   .arg(ShownName(path)));
        return;
    }
    // The file is turned by the rules of the format it holds, whatever its name ends in.
    const QByteArray head = FileHead(path);
    const std::optional<PictureFormat> found = FormatOfContent(head);
    if (!found) {
        ReportTurnFailure(doc, QCoreApplication::translate("EditCommands", "%1: The file cannot be read as a picture.").arg(ShownName(path)));
        return;
    }
    const PictureFormat format = *found;
    // Only the first picture of an animation is shown: a turned picture would be that one alone.
    if (format == PictureFormat::webp && IsAnimatedWebp(head)) {
        ReportTurnFailure(doc, QCoreApplication::translate("EditCommands", "%1: The file is an animated WebP; a turn would keep only "
                                                                           "its first picture.")
                                   .arg(ShownName(path)));
        return;
    }
    if (format == PictureFormat::heif || format == PictureFormat::webp) {
        TurnOnScreenOnly(doc, bLeft);
        return;
    }
    // A turn reads the file it rewrites; one that cannot be read is not rewritten from memory.
    if (const QString problem = FileReadProblem(path); !problem.isEmpty()) {
        ReportTurnFailure(doc, problem);
        return;
    }
    // A damaged picture written back would make its damage permanent and hide it from every
    // other program.
    if (!doc.GetDamage().isEmpty()) {
        //: %1 is the picture's path, %2 its damage.
        ReportTurnFailure(doc, QCoreApplication::translate("EditCommands", "%1: %2. A damaged picture is not written over its file; "
                                                                           "a turned copy can be saved with Crop/Save Picture.")
                                   .arg(ShownName(path), doc.GetDamage()));
        return;
    }
    // A turn writes a new file and renames it over one name: other names of the file would
    // keep the old picture, and writing the file in place could leave it torn by a crash.
    if (const int nNames = LinkCount(path); nNames > 1) {
        //: %1 is the picture's path, %2 how many names the file has.
        ReportTurnFailure(doc, QCoreApplication::translate("EditCommands", "%1: The file has %2 names (hard links); a turn would give "
                                                                           "the turned picture to this name only.")
                                   .arg(ShownName(path), QString::number(nNames)));
        return;
    }
    const QString target = QFileInfo(path).canonicalFilePath();
    Turned turned = TurnPictureAndFile(doc, format, bLeft, target);
    QString cause = turned.cause.isEmpty()
        ? QCoreApplication::translate("EditCommands", "%1: The picture cannot be turned.").arg(ShownName(path))
        : turned.cause;
    if (!turned.img.isValid() && (turned.bWritten || !doc.m_imgFull.isValid())) {
        // The picture was not turned in memory (too large, or no memory left): the file is read
        // again, turned or as it was, and is on the screen before any message.
        doc.ReloadPicture();
        if (!turned.bWritten)
            ReportTurnFailure(doc, cause);
        return;
    }
    // A JPEG picture changed since it was read, or one whose sides are not whole blocks, is
    // encoded again at the file's own quality; a PNG or TIFF file is turned without loss or
    // not at all.
    const bool bSaved = turned.bWritten || (format == PictureFormat::jpeg && doc.SavePicture(turned.img, target, &cause));
    if (!turned.img.isValid() || !bSaved) {
        ReportTurnFailure(doc, cause);
        return;
    }
    doc.m_idPicture = ReadFileIdentity(path);
    SwapPictures(doc.m_imgFull, turned.img);
    // The file now holds the levelled and flipped picture, so neither must be applied again.
    doc.m_nAngle = 0;
    doc.m_nFlips = 0;
    // The file changed size on disk, and the picture's sides swapped: the folder bar shows both.
    GetFileState(doc.m_strPicturePath, &doc.m_nFileSize);
    ShowTurnedPicture(doc);
}

}  // namespace

void CTrimletDoc::OnTrueSize()
{
    if (!WaitForFullPicture())
        return;
    CWaitCursor wait(m_host);
    // Only a switch from Size to Fit has a crop rectangle in fitted pixels to convert.
    const std::optional<CRect> kept = CropToKeep();
    if (m_bSizeToFit) {
        m_bSizeToFit = false;
        ConvertCropRect(m_rcCrop, true);
    }
    if (kept)
        SetCropInPicture(*kept);
    m_host.UpdateAllViews(hintRedraw);
}

void CTrimletDoc::OnSizeToFit()
{
    if (!WaitForFullPicture())
        return;
    CWaitCursor wait(m_host);
    // Repeated in Size to Fit, the view may have changed size: take the crop rectangle back to
    // full-picture pixels at the old factor before the new factor is found.
    const std::optional<CRect> kept = CropToKeep();
    if (m_bSizeToFit)
        ConvertCropRect(m_rcCrop, true);
    m_bSizeToFit = true;
    // Made from the full picture as it stands, so the screen shows what a save would write:
    // the file's content with the small angle and any flips made at true size.
    FitDisplayCopy();
    ConvertCropRect(m_rcCrop, false);
    if (kept)
        SetCropInPicture(*kept);
    m_host.UpdateAllViews(hintRedraw);
}

void CTrimletDoc::OnFlipHorizontal()
{
    FlipPicture(*this, &fipImage::flipHorizontal, flipHorizontal);
}

void CTrimletDoc::OnFlipVertical()
{
    FlipPicture(*this, &fipImage::flipVertical, flipVertical);
}

void CTrimletDoc::OnRotateLeft()
{
    TurnPicture(*this, true);
}

void CTrimletDoc::OnRotateRight()
{
    TurnPicture(*this, false);
}

void CTrimletDoc::OnAdjustRotation()
{
    if (!WaitForFullPicture())
        return;
    RotateDialogFields fields;
    fields.m_nAngle = m_nAngle;
    if (!m_host.RunDialog(fields))
        return;
    if (fields.m_bLevelByLine)
        OnLevelByLine();
    else
        LevelPicture(fields.m_nAngle);
}

void CTrimletDoc::LevelPicture(int nAngle)
{
    CWaitCursor wait(m_host);
    // The angle is absolute with respect to the file: read it again and turn it once.
    fipImage imgRead;
    const FileIdentity idRead = ReadFileIdentity(m_strPicturePath);
    if (!LoadPicture(imgRead, m_strPicturePath)) {
        m_host.MessageBox(LoadString(IDS_CANNOT_READ_AGAIN).arg(ShownName(m_strPicturePath)));
        return;
    }
    m_idPicture = idRead;  // what is shown now comes from the file as it is now
    m_strDamage = DamageOf(imgRead);
    m_nAngle = std::clamp(nAngle, -10, 10);
    // A turn on the screen only stays: the angle levels the picture as the user sees it.
    if (m_nTurns != 0)
        imgRead.rotate(90.0 * m_nTurns);
    m_sizeUnlevelled = FullPictureSize(imgRead);
    if (m_nAngle != 0)
        imgRead.rotate(m_nAngle);
    m_imgFull = imgRead;
    m_nFlips = 0;
    // The canvas grew: a crop rectangle no longer frames what it framed.
    m_rcCrop.SetRectEmpty();
    if (m_bSizeToFit)
        FitDisplayCopy();
    m_host.UpdateAllViews(hintRedraw);
    m_host.PostCommand(ID_REFRESH_FOLDER_BAR);  // the picture's size changed
}
