// SPDX-License-Identifier: GPL-3.0-or-later
#include "BulkProcess.h"

#include "framework/DataExchange.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Lays out a small confirmation dialog and ties two of its controls to fields: the check box to
// m_bAskOverwrite and the count to m_nImages. It neither counts nor processes pictures; the number
// shown is whatever m_nImages holds when the controls are filled.
enum { IDC_ASK_OVERWRITE = 1015, IDC_IMAGES = 1016 };

}  // namespace

CBulkProcess::CBulkProcess(QWidget* pParent) : CDialog(pParent, tr("Process All Images"), 182, 111)
{
    AddControl<QCheckBox>(IDC_ASK_OVERWRITE, {7, 79, 168, 8}, tr("Ask before overwriting processed images"));
    AddControl<QPushButton>(IDOK, {73, 90, 50, 14}, tr("OK"))->setDefault(true);
    AddControl<QPushButton>(IDCANCEL, {125, 90, 50, 14}, tr("Cancel"));
    auto* pLabel = AddControl<QLabel>(-1, {7, 53, 68, 13}, tr("Number of Images:"));
    pLabel->setObjectName("staticImages");
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // level with the count's text
    // The count is read-only text on the dialog's background, reached by no tab.
    auto* pCount = AddControl<QLineEdit>(IDC_IMAGES, {76, 53, 26, 13});
    pCount->setReadOnly(true);
    pCount->setAlignment(Qt::AlignRight);
    pCount->setFrame(false);
    // Tab passes the field by, yet a click still gives it the focus, so the number can be selected
    // and copied.
    pCount->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = pCount->palette();
    // Base is the colour a line edit fills itself with; taking the Window colour makes it blend
    // into the dialog.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    pCount->setPalette(palette);
    AddControl<QLabel>(-1, {7, 7, 168, 44},
                       tr("Resize all the pictures in the Originals folder so they are suitable for use with email "
                          "or the web. The originals will not be changed. The resized copies will be stored in the "
                          "Processed Folder."))
        ->setObjectName("staticExplanation");
}

void CBulkProcess::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_ASK_OVERWRITE, m_bAskOverwrite);
    // The edit is read-only, so reading it back yields the number that was put in.
    DDX_Text(pDX, IDC_IMAGES, m_nImages);
}
