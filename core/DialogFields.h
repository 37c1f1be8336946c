// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields of the modal dialogs the document runs, as plain values. The document fills
// them, the host shows the dialog, and the results come back only when the user pressed OK.
#include "core/CropShape.h"
#include "core/DocTypes.h"

#include <QString>

// The folder a Save Picture writes into, as the index in its list.
enum class SaveFolder {
    folderOriginals = 0,
    folderProcessed = 1,
};
using enum SaveFolder;

// Save Picture: the name, the folders and the two options in; the path to write out.
struct SaveDialogFields {
    QString m_strName;        // the current file's name, with its extension
    QString m_strOriginals;
    QString m_strProcessed;
    bool m_bGoToNext = true;  // "Go to next picture"
    bool m_bForWeb = true;    // "Picture is for Web or eMail"
    bool m_bCropped = false;  // a crop rectangle is set (chooses the caption)
    SaveFolder m_nSaveIn = folderProcessed;
    QString m_strPath;                     // out: the full path to write
    TreeItemKind m_nSavedIn = kindFolder;  // out: kindOriginal or kindProcessed, by the folder
};

// Rotate Picture: the small angle in whole degrees, -10 to +10, or a line to draw instead.
struct RotateDialogFields {
    int m_nAngle = 0;
    bool m_bLevelByLine = false;  // out: the user chose to draw a line along the picture
};

// Crop Size: the crop frame in full-picture pixels and the crop shape.
struct CropSizeDialogFields {
    QSize m_sizePicture;   // the full picture, which holds the frame
    bool m_bShapeTurned = false;  // the shape lies across the picture's orientation
    CropShape m_shape;     // in/out
    bool m_bCustom = false;  // in: the shape is offered as a custom ratio, even one of the listed
    int m_nX = 0;          // in/out: the frame's left, top, width and height
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// Process All Images: the number of pictures shown, and whether to ask before replacing.
struct BulkDialogFields {
    bool m_bAskOverwrite = true;
    int m_nImages = 0;
};
