// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveDlg.h"

#include "core/WriteTarget.h"
#include "framework/DataExchange.h"
#include "framework/MessageBox.h"
#include "framework/ShownName.h"
#include "framework/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum { IDC_NAME = 1000, IDC_GO_TO_NEXT = 1002, IDC_SAVE_IN = 1003, IDC_FOR_WEB = 1009 };

constexpr int kMaxNameChars = 50;

// name cut to nChars characters before its ending, which stays whole when it leaves room.
QString CutBeforeEnding(const QString& name, int nChars)
{
    if (name.size() <= nChars)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QString ending = dot > 0 && name.size() - dot < nChars ? name.mid(dot) : QString();
    qsizetype nKeep = nChars - ending.size();
    if (name.at(nKeep - 1).isHighSurrogate())
        --nKeep;  // never half a character
    return name.left(nKeep) + ending;
}

}  // namespace

QString NormalizeFileName(const QString& name, bool bJpegEnding)
{
    const qsizetype dot = name.lastIndexOf('.');
    if (name.isEmpty() || dot == 0)
        return {};
    if (dot < 0)
        return name + ".jpg";
    const QString ending = name.mid(dot + 1);
    if (ending.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0 ||
        (bJpegEnding && ending.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0))
        return name;
    return name.left(dot) + ".jpg";
}

CSaveDlg::CSaveDlg(QWidget* pParent) : CDialog(pParent, tr("Save Picture"), 182, 86)
{
    AddControl<QLineEdit>(IDC_NAME, {44, 21, 121, 13});
    AddControl<QComboBox>(IDC_SAVE_IN, {44, 36, 94, 32})->addItems({tr("Originals Folder"), tr("Processed Folder")});
    AddControl<QCheckBox>(IDC_GO_TO_NEXT, {44, 52, 95, 8}, tr("Go to next picture"));
    AddControl<QCheckBox>(IDC_FOR_WEB, {44, 8, 123, 11}, tr("Picture is for Web or eMail"));
    AddControl<QPushButton>(IDOK, {75, 65, 50, 14}, tr("OK"))->setDefault(true);
    AddControl<QPushButton>(IDCANCEL, {125, 65, 50, 14}, tr("Cancel"));
    AddControl<QLabel>(-1, {7, 23, 28, 12}, tr("Name:"))->setObjectName("staticName");
    AddControl<QLabel>(-1, {7, 39, 33, 10}, tr("Save In:"))->setObjectName("staticSaveIn");
}

void CSaveDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_GO_TO_NEXT, m_bGoToNext);
    DDX_Check(pDX, IDC_FOR_WEB, m_bForWeb);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kMaxNameChars);
    DDX_CBIndex(pDX, IDC_SAVE_IN, m_nSaveIn);
}

bool CSaveDlg::OnInitDialog()
{
    m_bJpegEnding = m_strName.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
    m_strName = CutBeforeEnding(m_strName, kMaxNameChars);
    CDialog::OnInitDialog();
    if (m_bCropped)
        setWindowTitle(tr("Save Cropped Area"));
    return true;
}

void CSaveDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // The edit keeps what was typed; each OK normalises it again.
    m_strName = NormalizeFileName(m_strName, m_bJpegEnding);
    // A name must stay inside the chosen folder and be listed there: a separator would write
    // elsewhere, a dot first would make a hidden file.
    if (!IsValidFileName(m_strName)) {
        AfxMessageBox(LoadString(IDS_INVALID_NAME), MB_OK, this);
        return;
    }
    const bool bProcessed = m_nSaveIn == folderProcessed;
    const WriteTarget target = ResolveCopyTarget(bProcessed ? m_strProcessed : m_strOriginals, m_strName);
    if (target.path.isEmpty()) {
        AfxMessageBox(WithCause(LoadString(IDS_CANNOT_SAVE), target.cause), MB_OK, this);
        return;
    }
    m_strPath = target.path;
    m_nSavedIn = bProcessed ? kindProcessed : kindOriginal;

    // The question names the file it is about, which may differ from the typed name in case.
    switch (target.nState) {
    case fileWritable:
        if (AfxMessageBox(ReplaceQuestion(target.name), MB_YESNO, this) != IDYES)
            return;
        break;
    case fileReadOnly:
        AfxMessageBox(LoadString(IDS_CANNOT_OVERWRITE) + "\n" + ShownName(target.name), MB_OK, this);
        return;
    case fileCannotOpen:
        break;
    }
    EndDialog(IDOK);
}
