// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture document: the current picture (full size and a copy fitted to the view), the
// crop rectangle, the display mode, the picture state, the processing settings and the list
// of pictures in the Originals folder. It reaches the user only through its host.
#include "core/CopyOwners.h"
#include "core/CropShape.h"
#include "core/DisplayCopy.h"
#include "core/DocHost.h"
#include "core/FolderListing.h"
#include "core/NamePattern.h"
#include "core/PictureIO.h"
#include "core/PictureList.h"
#include "framework/CmdTarget.h"
#include "framework/FileIdentity.h"
#include "framework/Rect.h"

#include <FreeImagePlus.h>
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class CPictureCache;
class CPictureLoader;
class CResizeBatch;

// How far the selected picture has come. The document alone moves it from one state to the
// next, telling the views with a hint at each step.
enum class LoadState {
    none,         // no picture is selected
    loading,      // a picture is selected, nothing of it is there yet
    displayCopy,  // its display copy is shown, the full picture is not there yet
    fullPicture,  // the full picture is in m_imgFull
    failed,       // the file is missing or not a readable picture
};

// Flips made to the picture in memory since it was read, as bits of m_nFlips.
enum FlipBits : int {
    flipHorizontal = 1,
    flipVertical = 2,
};

class CTrimletDoc : public CCmdTarget {
    Q_DECLARE_TR_FUNCTIONS(CTrimletDoc)

public:
    // Reads the processing settings; examines no folder and loads no picture.
    explicit CTrimletDoc(CDocHost& host);
    ~CTrimletDoc() override;
    CTrimletDoc(const CTrimletDoc&) = delete;
    CTrimletDoc& operator=(const CTrimletDoc&) = delete;

    // Writes the processing settings; called once when the program closes.
    void OnCloseDocument();

    // Lists the folder on a worker; false, with nothing changed, when it holds no pictures.
    bool OpenFolder(const QString& folder);
    // The pictures of the Originals folder, listed on a worker while the window runs its
    // events: the listing OpenFolder made, once, else a new one.
    PictureNames ListOriginals();
    // Selects the picture and returns at once. A picture prepared ahead is shown now; any
    // other is loading while a load job decodes what is shown of it (in Size to Fit its
    // display copy, at a reduced size), and then its full picture.
    void SelectPicture(TreeItemKind nKind, const QString& name);
    // The fields of a copy's name for the first picture listed, read on a worker: what the
    // Processing Details dialog shows as the pattern is typed.
    CopyNameFields FirstPictureNameFields() const;
    // The selected picture's path inside its folder (the Originals or the Processed folder):
    // its name, or "sub/folder/name" for a picture of a sub-folder.
    QString PictureName() const;
    // Reads the current picture again from its file, which undoes the edits not written to it.
    void ReloadPicture();
    // The screen's profile changed (SetScreenProfile): the picture is shown in its colours anew,
    // its edits kept, and what was prepared ahead in the old ones is dropped.
    void OnScreenColoursChanged();
    // Prepares a picture the user is likely to select next: its display copy in Size to Fit,
    // the full picture in True Size.
    void PreparePicture(TreeItemKind nKind, const QString& name);
    // Every command that works on the full picture calls this first: it waits, with the wait
    // cursor, for a picture still loading or a full picture still being decoded. One that
    // fails to decode leaves the invalid-picture state, as a selection of an unreadable file
    // does, and gives false: the command then does nothing more.
    bool WaitForFullPicture();
    bool IsLoadingFullPicture() const { return m_load == LoadState::loading || m_load == LoadState::displayCopy; }
    LoadState GetLoadState() const { return m_load; }
    void SetProcessedFolder(const QString& folder);
    // Includes the sub-folders of the Originals folder or leaves them out; a change lists the
    // folder again.
    void SetSubFolders(bool bSubFolders);
    void ConvertCropRect(CRect& rcOut, bool bToPicture);
    // The crop rectangle in full-picture pixels, corners in order: the area a save cuts.
    CRect GetCropInPicture() const;
    QString GetCaption() const;
    int GetFileSize() const { return m_nFileSize; }
    // Why the selected file cannot be viewed, as one line for the user; empty when it can.
    QString GetReadProblem() const { return ReadProblemText(m_readReport); }
    // Why the current picture is damaged (PictureDamage): it decoded with warnings, so it is
    // never written back over its file. Empty for a whole picture.
    const QString& GetDamage() const { return m_strDamage; }
    const fipImage& GetDisplayImage() const { return m_bSizeToFit ? m_imgFit : m_imgFull; }
    PictureState GetState() const { return m_nState; }
    // The crop rectangle drawn by the user, in displayed pixels; empty for none.
    void SetCropRect(const CRect& rc) { m_rcCrop = rc; }
    // Sets the crop rectangle to exact full-picture pixels: a save cuts exactly these for as
    // long as the displayed rectangle is not changed otherwise, in Size to Fit too.
    void SetCropInPicture(const CRect& rc);
    QSize GetPictureSize(bool bFull) const;
    // Writes img as JPEG to path (an absolute path), making its folder first when the file
    // is new; a read-only file is never replaced. False, with the cause naming the file or
    // folder in *pCause when given, when nothing was written. Options as WriteJpeg takes them.
    // Touches no member, so workers may call it.
    static bool SavePicture(fipImage& img, const QString& path, QString* pCause = nullptr,
                            const JpegOptions& options = {}, JpegWritten* pWritten = nullptr);
    // How a copy for the web or e-mail is encoded, from the settings.
    JpegOptions WebJpegOptions() const;
    // Tells the user in the status bar that nCopies copies for the web stayed over the size limit.
    void ReportOverSizeLimit(int nCopies);

    // Processing settings and fitting.
    QString GetDefaultOriginalsFolder() const;
    // The Processed folder inside besideIn (the picture's own folder when empty) when the picture
    // may be written beside; else inside the user's pictures folder.
    QString GetDefaultProcessedFolder(const QString& picturePath, const QString& besideIn = {}) const;
    CRect ComputePixelBox(int nHeight, int nWidth, SizeUnits nUnits) const;
    // Sets m_rcPixelBox from the size settings, as ComputePixelBox gives it.
    void UpdatePixelBox();
    // Makes target the area rc of img (inside it) scaled down into rcBox with the bilinear
    // filter, the box as it stands (bBoxAsIs) or turned to the area's orientation, and gives
    // the factor: 1 when the area fits already and 0 when the box has no room or there is no
    // current picture, target then being the area as it is. The area is never copied whole
    // first, and the scaling runs in bands on the thread pool.
    double FitToBox(fipImage& img, const CRect& rc, fipImage& target, CRect rcBox, bool bBoxAsIs) const;
    // Makes the display copy m_imgFit of m_imgFull fitted into m_rcView and sets m_dScale, as
    // FitToBox would, but at a fraction of the cost (the copy is shown, never saved).
    void FitDisplayCopy();

    // Crop/Save Picture.
    void OnCropSave();
    bool CopyCropArea(fipImage& imgSource, fipImage& imgTarget);
    // The name Crop/Save offers for the copy of the current picture, named picture inside its
    // folder, by the "Name copies" pattern.
    QString CopyNameOfPicture(const QString& picture) const;
    // Resize All.
    void OnResizeAll();
    // Editing commands.
    void OnTrueSize();
    void OnSizeToFit();
    void OnFlipHorizontal();
    void OnFlipVertical();
    void OnRotateLeft();
    void OnRotateRight();
    void OnAdjustRotation();
    // Reads the picture again from its file and levels it by nAngle degrees, -10 to +10.
    void LevelPicture(int nAngle);

    // Crop shapes, exact numbers and levelling by a line.
    // The crop frame's width over height on the picture shown; 0 for the free shape.
    double CropAspect() const;
    // Chooses the shape and fits the frame drawn into it, centred; Custom asks for its ratio.
    void OnCropShape(int nCommand);
    // Lies the shape across the picture's orientation, or back along it (key X).
    void OnTurnCropShape();
    // Crop Size: shows the frame and the shape in picture pixels and sets them exactly.
    void OnCropSize();
    // Sets the frame to the largest upright rectangle of the shape inside the levelled picture.
    void OnCropAwayCorners();
    // Level by a Line: the picture view takes the next drag as the line.
    void OnLevelByLine();
    // Levels the picture by degrees more (counter-clockwise), which a line drawn on it asks
    // for, within -10 to +10 in all; says so when it asked for more.
    void LevelByLine(double degrees);
    // After a new frame or shape: the views repaint the frame and the panes follow.
    void CropChanged();
    // The command of the shape chosen (ID_CROP_SHAPE_...).
    int CropShapeCommand() const;

    CDocHost& Host() { return m_host; }
    CPictureList& PictureList() { return *m_pList; }

    // The selected picture: its file (m_strPicturePath, m_idPicture, m_nFileSize), its full
    // picture once decoded and its display copy, the crop rectangle on it, the fit factor and
    // the edits not yet in its file (m_nAngle, m_nFlips); how far it has come is m_load.
    fipImage m_imgFull;  // the full picture, only in the load state fullPicture
    fipImage m_imgFit;
    // The full picture of the one selected before, let go once the new one is shown: freeing it
    // meanwhile would take a core and the memory map from the decode the user waits for.
    fipImage m_imgOutgoing;
    QString m_strOriginals;
    QString m_strProcessed;
    int m_nFileSize = 0;
    CRect m_rcCrop;
    CRect m_rcView;
    CRect m_rcPixelBox;
    int m_nWidth = 6000;
    int m_nHeight = 4000;
    bool m_bSizeToFit = true;
    int m_bResize = 1;  // the "Resize" setting as read: non-zero means on
    QString m_strPicturePath;
    FileIdentity m_idPicture;  // the picture's file as it was when read
    ReadReport m_readReport;   // what reading the picture's file found
    SizeUnits m_nUnits = unitsPixels;
    bool m_bGoToNext = true;
    double m_dScale = 1.0;
    bool m_bAutoProcessed = true;
    // Copies for the web: private metadata left out, colours converted into sRGB, sharpened for
    // the screen (a Sharpening step), their JPEG quality (kMinJpegQuality to 100), and the most
    // kilobytes (1000 bytes) a copy may have, 0 for no limit.
    bool m_bRemovePrivate = true;
    bool m_bWebSrgb = true;
    int m_nWebSharpen = 0;
    int m_nJpegQuality = kDefaultJpegQuality;
    int m_nMaxKB = 0;
    // The pictures of the Originals folder's sub-folders are listed too, their copies going
    // to the same sub-folders of the Processed folder.
    bool m_bSubFolders = false;
    // A copy's modification time is its picture's time taken, else its original file's.
    bool m_bKeepDates = true;
    // How copies are named ("Name copies", NamePattern).
    QString m_strNamePattern = kDefaultNamePattern;
    int m_nAngle = 0;
    QSize m_sizeUnlevelled;  // the picture's size before its levelling by m_nAngle
    int m_nFlips = 0;  // FlipBits of the flips not yet written into the file
    // Quarter turns, counter-clockwise (0 to 3), of a picture whose file is never written
    // again (HEIC, WebP): on the screen and in its copies only.
    int m_nTurns = 0;
    QString m_strTurnTold;  // the picture whose turn on the screen only was explained
    std::unique_ptr<CPictureList> m_pList;
    PictureState m_nState = stateNone;
    // The Resize All that runs, if any: meanwhile pictures are shown from its reads, for
    // display only.
    CResizeBatch* m_pBatch = nullptr;
    // The pictures that wrote the copies in the Processed folder during this run.
    CCopyOwners m_copyOwners;
    // The crop shape ("CropRatio" setting), and whether it lies across the picture.
    CropShape m_cropShape;
    bool m_bShapeTurned = false;

private:
    // Gives what is shown of the selected picture when it is there already (a batch's read, a
    // picture prepared ahead); else starts its load and gives false.
    bool TakeReadyPicture(TreeItemKind nKind, const QString& name, DisplayCopy& copy);
    // Shows what a read of the selected picture gave (display copy or full picture), or that
    // it failed, and starts the full picture's load when it is still to come.
    void ShowPicture(bool bOk, DisplayCopy& copy);
    // Keeps what reading the picture's file found, and its size on disk, for the folder bar.
    void NoteReadReport(const ReadReport& report);
    // The one place the load state and the picture state change; nHint tells the views.
    void EnterLoadState(LoadState load, PictureState nState, UpdateHint nHint);
    // A load job's report: what is shown of the picture while it is loading, else its full picture.
    void OnPictureLoaded(bool bOk, DisplayCopy& result);
    // The full picture's size, known from its header while it is still being decoded.
    QSize FullSize() const;
    // A rectangle of displayed pixels in full-picture pixels at the fit factor, cut to the picture.
    CRect ToPicturePixels(const CRect& rc) const;
    // The area a save cuts from img: the crop rectangle, or the whole picture without one.
    CRect CropArea(const fipImage& img) const;
    void ClearPicture();
    // The pictures of folder as the tree lists them, listed on a worker while the window runs
    // its events; never those of the folders in skipFolders besides the Processed folder.
    PictureNames ListPicturesAside(const QString& folder, const QStringList& skipFolders = {}) const;
    void ReadSettings();
    void WriteSettings() const;

    // Crop Size offering the shape; bCustom: as a custom ratio to be typed.
    void RunCropSize(const CropShape& shape, bool bCustom);
    // The crop rectangle in exact picture pixels while the displayed one is as it was set.
    std::optional<CRect> ExactCrop() const;
    // The crop rectangle in picture pixels that a change of display mode keeps as it is: one
    // set exactly, or one held to a shape; a free one is converted as shown.
    std::optional<CRect> CropToKeep() const;

    CDocHost& m_host;
    QString m_strDamage;
    // The crop rectangle in exact full-picture pixels, and the displayed rectangle it was set
    // as: it holds while m_rcCrop is still that one.
    CRect m_rcCropExact;
    CRect m_rcCropExactShown;
    LoadState m_load = LoadState::none;
    QSize m_sizeFull{0, 0};  // the full picture's size, upright, as soon as it is known
    std::unique_ptr<CPictureLoader> m_pLoader;
    std::unique_ptr<CPictureCache> m_pCache;
    std::optional<PictureNames> m_openedListing;  // made by OpenFolder, for the fill that follows
    int m_nListedPictures = -1;  // the pictures the last listing found; -1 before any
    QStringList m_listedPictures;  // the pictures of the last listing of the tree, in order
};
