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
    bool OnInitDialog() override;
    void OnOK() override;
};

// Forces the ".jpg" extension onto a typed file name: "Beach" and "Beach." get it appended
// (case kept); a name whose last dot is its first character (".jpg", ".") becomes empty;
// otherwise the name is lower-cased and everything from its last dot on becomes ".jpg"
// unless it already begins with ".jpg" ("IMG_1.JPG" -> "img_1.jpg", "a.b.c" -> "a.b.jpg").
QString NormalizeFileName(const QString& name);
