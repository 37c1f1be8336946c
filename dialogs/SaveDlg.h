// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Save Picture": the file name, the folder (Originals or Processed) and the two options of
// Crop/Save Picture. OK turns the name into a JPG file name, builds the full path and asks
// about an existing file; the document writes the picture after IDOK.
#include "core/DialogFields.h"
#include "framework/Dialog.h"

class CSaveDlg : public CDialog, public SaveDialogFields {
    Q_OBJECT
public:
    explicit CSaveDlg(QWidget* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Offers the name cut to the edit's limit before its ending, so that it can be taken as
    // it stands.
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bJpegEnding = false;  // the offered name ends in ".jpeg", which the copy may keep
};

// Gives a typed file name the ending of a JPG copy, keeping its letter case: "Beach" gets
// ".jpg", and everything from the last dot on that is not ".jpg" (nor ".jpeg" where
// bJpegEnding allows it), in any letter case, becomes ".jpg" ("Beach." and "Beach.jpgx" ->
// "Beach.jpg", "a.b.c" -> "a.b.jpg", "IMG_1.JPG" stays). A name whose last dot is its first
// character (".jpg", ".") becomes empty.
QString NormalizeFileName(const QString& name, bool bJpegEnding);
