// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpecDlg.h"

#include "SizeDlg.h"
#include "core/WriteTarget.h"
#include "framework/DataExchange.h"
#include "framework/FileIdentity.h"
#include "framework/FolderPicker.h"
#include "framework/Font.h"
#include "framework/MessageBox.h"
#include "framework/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Edits the settings for processed copies: their folder, size box, web options and name pattern.
// Most values pass between controls and members in DoDataExchange. The size box does not: OnChange
// edits it in a nested CSizeDlg, and UpdateSummary writes it to the labels. The name example
// follows the pattern edit as it is typed. OnOK reads the controls, then checks the folder and the
// pattern, and keeps the dialog open at the first problem.
enum {
    IDC_HEIGHT_VALUE = 1011,
    IDC_WIDTH_VALUE = 1012,
    IDC_PROCESSED = 1017,
    IDC_BROWSE = 1018,
    IDC_CHANGE = 1020,
    IDC_AUTO_PROCESSED = 1021,
    IDC_SUMMARY = 1022,
    IDC_UNITS_NAME = 1033,
    IDC_REMOVE_PRIVATE = 1034,
    IDC_QUALITY = 1035,
    IDC_MAX_KB = 1036,
    IDC_SUB_FOLDERS = 1037,
    IDC_KEEP_DATES = 1038,
    IDC_NAME_PATTERN = 1039,
    IDC_NAME_EXAMPLE = 1040,
    IDC_WEB_SRGB = 1041,
    IDC_WEB_SHARPEN = 1042,
};

}  // namespace

CSpecDlg::CSpecDlg(QWidget* pParent) : CDialog(pParent, tr("Processing Details"), 226, 314)
{
    // Each group's first control sits clear of the group's title, and the values beside the
    // summary start below the frame's top line.
    AddControl<QLineEdit>(IDC_PROCESSED, {14, 19, 197, 13});
    AddControl<QCheckBox>(IDC_AUTO_PROCESSED, {14, 37, 148, 10}, tr("Automatically set Processed Folder"));
    auto* pBrowse = AddControl<QPushButton>(IDC_BROWSE, {167, 35, 50, 14}, tr("Browse"));
    auto* pChange = AddControl<QPushButton>(IDC_CHANGE, {164, 99, 50, 14}, tr("Change"));
    AddControl<QPushButton>(IDOK, {115, 293, 50, 14}, tr("OK"))->setDefault(true);
    AddControl<QPushButton>(IDCANCEL, {169, 293, 50, 14}, tr("Cancel"));
    AddControl<QGroupBox>(-1, {7, 7, 212, 47}, tr("Processed Folder"))->setObjectName("groupProcessed");
    AddControl<QGroupBox>(-1, {7, 56, 212, 61}, tr("Image Resizing"))->setObjectName("groupResizing");
    // This text and the three "Static" labels are placeholders that UpdateSummary replaces before
    // the dialog is filled.
    AddControl<QLabel>(IDC_SUMMARY, {14, 68, 144, 39},
                       tr("Images for use with email or the web will be resized to no larger than 400 by 600 "
                          "or 600 by 400 pixels depending on orientation."));
    AddControl<QLabel>(IDC_HEIGHT_VALUE, {164, 78, 50, 8}, "Static");
    AddControl<QLabel>(IDC_WIDTH_VALUE, {164, 68, 50, 8}, "Static");
    AddControl<QLabel>(IDC_UNITS_NAME, {164, 88, 50, 8}, "Static");
    AddControl<QGroupBox>(-1, {7, 119, 212, 86}, tr("Copies for the Web"))->setObjectName("groupWebCopies");
    AddControl<QCheckBox>(IDC_REMOVE_PRIVATE, {14, 131, 200, 10}, tr("Remove location and camera serial numbers"));
    AddControl<QCheckBox>(IDC_WEB_SRGB, {14, 144, 200, 10}, tr("Convert colours to sRGB"));
    AddControl<QLabel>(-1, {14, 160, 90, 8}, tr("Sharpen for the screen:"));
    auto* pSharpen = AddControl<QComboBox>(IDC_WEB_SHARPEN, {106, 158, 70, 48});
    // The position in this list is the value of m_nWebSharpen, from 0 for None to 3 for High, so
    // reordering the items changes what a stored setting means.
    pSharpen->addItems({tr("None"), tr("Low"), tr("Standard"), tr("High")});
    AddControl<QLabel>(-1, {14, 175, 90, 8}, tr("JPEG quality (40-100):"));
    AddControl<QLineEdit>(IDC_QUALITY, {106, 173, 30, 13});
    AddControl<QLabel>(-1, {14, 190, 90, 8}, tr("At most (0: no limit):"));
    AddControl<QLineEdit>(IDC_MAX_KB, {106, 188, 30, 13});
    AddControl<QLabel>(-1, {140, 190, 70, 8}, tr("KB per picture"));
    AddControl<QGroupBox>(-1, {7, 207, 212, 82}, tr("Folders and Copies"))->setObjectName("groupFolders");
    AddControl<QCheckBox>(IDC_SUB_FOLDERS, {14, 221, 200, 10}, tr("Include sub-folders"));
    AddControl<QCheckBox>(IDC_KEEP_DATES, {14, 234, 200, 10}, tr("Copies keep the picture's date"));
    AddControl<QLabel>(-1, {14, 251, 62, 8}, tr("Name copies:"));
    auto* pPattern = AddControl<QLineEdit>(IDC_NAME_PATTERN, {78, 249, 134, 13});
    auto* pExample = AddControl<QLabel>(IDC_NAME_EXAMPLE, {14, 265, 198, 20});
    pExample->setWordWrap(true);
    pPattern->setToolTip(tr("{name} the picture's name, {date} the day taken, {time} the time taken, {counter} or "
                            "{counter:3} its place, {folder} its folder, {size} the copy's size"));
    // textChanged also fires when code sets the text, so the example keeps up with a data exchange
    // as well as with typing.
    connect(pPattern, &QLineEdit::textChanged, this, [this] { UpdateExample(); });

    connect(pBrowse, &QPushButton::clicked, this, &CSpecDlg::OnBrowse);
    connect(pChange, &QPushButton::clicked, this, &CSpecDlg::OnChange);
}

void CSpecDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PROCESSED, m_strProcessed);
    DDV_MaxChars(pDX, m_strProcessed, 255);
    DDX_Check(pDX, IDC_AUTO_PROCESSED, m_bAutoProcessed);
    DDX_Check(pDX, IDC_REMOVE_PRIVATE, m_bRemovePrivate);
    DDX_Check(pDX, IDC_WEB_SRGB, m_bWebSrgb);
    DDX_CBIndex(pDX, IDC_WEB_SHARPEN, m_nWebSharpen);
    // The limits are repeated in the label "JPEG quality (40-100):"; change both together.
    DDX_WholeNumber(pDX, IDC_QUALITY, m_nJpegQuality, 40, 100);
    DDX_WholeNumber(pDX, IDC_MAX_KB, m_nMaxKB, 0, 1000000);
    DDX_Check(pDX, IDC_SUB_FOLDERS, m_bSubFolders);
    DDX_Check(pDX, IDC_KEEP_DATES, m_bKeepDates);
    // No check of the pattern happens here; OnOK makes it once the exchange has succeeded.
    DDX_Text(pDX, IDC_NAME_PATTERN, m_strNamePattern);
}

bool CSpecDlg::OnInitDialog()
{
    // The two values get a font whose cell is as high as their statics.
    m_fontValues = CreateFont(GetDlgItem(IDC_HEIGHT_VALUE)->height(), 400, false);
    GetDlgItem(IDC_HEIGHT_VALUE)->setFont(m_fontValues);
    GetDlgItem(IDC_WIDTH_VALUE)->setFont(m_fontValues);
    // The size and its unit take no part in the data exchange, so their labels have to be filled
    // separately.
    UpdateSummary();
    const bool bDone = CDialog::OnInitDialog();
    // Needed after the base class call even though textChanged is connected: an empty pattern
    // leaves the edit's text unchanged, no signal comes, and the example label would stay blank.
    UpdateExample();
    return bDone;
}

void CSpecDlg::UpdateExample()
{
    // Reads the edit, because m_strNamePattern does not change while the user types.
    const QString pattern = GetDlgItem<QLineEdit>(IDC_NAME_PATTERN)->text();
    const QString problem = NamePatternProblem(pattern);
    //: What the first picture's copy is called by the pattern typed; %1 is the name.
    SetDlgItemText(IDC_NAME_EXAMPLE, problem.isEmpty() ? tr("First copy: %1").arg(PatternedCopyName(pattern, m_example)) : problem);
}

void CSpecDlg::UpdateSummary()
{
    // The members hold tenths in every unit: 6000 in pixels is shown as 600, and 45 in inches as
    // 4.5.
    const int nDecimals = m_nUnits == unitsPixels ? 0 : 1;
    const QString height = FormatNumber(m_nHeight * 0.1, nDecimals);
    const QString width = FormatNumber(m_nWidth * 0.1, nDecimals);
    const QString units = m_nUnits == unitsPixels ? tr("pixels") : m_nUnits == unitsInches ? tr("inches") : tr("centimeters");

    QString summary = LoadString(IDS_SIZE_SUMMARY);
    // Named marks let the loaded text place the values in any order and use one more than once.
    summary.replace("$HEIGHT$", height).replace("$WIDTH$", width).replace("$UNITS$", units);
    SetDlgItemText(IDC_SUMMARY, summary);
    //: The largest width, shown above the largest height: %1 is the width, "X" reads "by".
    SetDlgItemText(IDC_WIDTH_VALUE, tr("%1 X").arg(width));
    SetDlgItemText(IDC_HEIGHT_VALUE, height);
    SetDlgItemText(IDC_UNITS_NAME, units);
}

void CSpecDlg::OnBrowse()
{
    // The picker opens at the folder the edit shows.
    QString folder = GetDlgItem<QLineEdit>(IDC_PROCESSED)->text();
    // folder carries the starting point in and the user's choice out.
    if (!BrowseForFolder(this, tr("Select a folder to store your processed pictures"), folder, 0))
        return;
    // Refuses the Originals folder as soon as it is picked. OnOK repeats the check because a path
    // can also be typed.
    if (IsSameFile(folder, m_strOriginals)) {
        AfxMessageBox(IDS_SAME_AS_ORIGINALS, MB_OK, this);
        return;
    }
    // Only the folder changes: whatever else was typed or ticked stays as it is.
    m_strProcessed = folder;
    // Sets this one edit directly; UpdateData(false) would write the old member values over
    // unsaved changes in the other controls.
    GetDlgItem<QLineEdit>(IDC_PROCESSED)->setText(folder);
}

void CSpecDlg::OnOK()
{
    // A failed exchange leaves the dialog open, with none of the checks below run.
    if (!UpdateData(true))
        return;
    // Copies written to an empty or relative folder would land relative to the working folder,
    // and copies written to the Originals folder over the originals.
    if (const QString problem = FolderSettingProblem(m_strProcessed); !problem.isEmpty()) {
        // Picks the wording: an empty or relative entry such as "web" asks for a full path, while
        // a full path that still has a problem is called unusable. The cause follows on the next
        // line.
        const QString request = QDir::isAbsolutePath(m_strProcessed)
                                    ? tr("This folder cannot be the Processed Folder.")
                                    : tr("Please enter the full path of a folder for the Processed Folder.");
        AfxMessageBox(request + "\n" + problem, MB_OK, this);
        return;
    }
    if (IsSameFile(m_strProcessed, m_strOriginals)) {
        AfxMessageBox(IDS_SAME_AS_ORIGINALS, MB_OK, this);
        return;
    }
    // The same test feeds the example label, so a pattern refused here has already shown its
    // problem there.
    if (const QString problem = NamePatternProblem(m_strNamePattern); !problem.isEmpty()) {
        AfxMessageBox(tr("These names cannot be used for copies.") + "\n" + problem, MB_OK, this);
        return;
    }
    // Tidies the path once it is accepted: "/home/pics/../web/" becomes "/home/web".
    m_strProcessed = QDir::cleanPath(m_strProcessed);
    EndDialog(IDOK);
}

void CSpecDlg::OnChange()
{
    // The nested dialog works on copies of the three size values, and cancelling it changes
    // nothing here.
    CSizeDlg dlg(this);
    dlg.m_nWidth = m_nWidth;
    dlg.m_nHeight = m_nHeight;
    dlg.m_nUnits = m_nUnits;
    if (dlg.DoModal() != IDOK)
        return;
    // The new size is held in this dialog's members; OnProcessingOptions passes it to the document
    // only if this dialog also ends with OK.
    m_nWidth = dlg.m_nWidth;
    m_nHeight = dlg.m_nHeight;
    m_nUnits = dlg.m_nUnits;
    UpdateSummary();
}
