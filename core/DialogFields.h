// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields of the modal dialogs the document runs, as plain values. The document fills
// them, the host shows the dialog, and the results come back only when the user pressed OK.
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

// Rotate Picture: the small angle in whole degrees, -10 to +10.
struct RotateDialogFields {
    int m_nAngle = 0;
};

// Process All Images: the number of pictures shown, and whether to ask before replacing.
struct BulkDialogFields {
    bool m_bAskOverwrite = true;
    int m_nImages = 0;
};
