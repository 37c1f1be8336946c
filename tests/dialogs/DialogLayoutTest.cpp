// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog laid out so that no two controls overlap, no group box runs through a control
// and every text fits its control in the control's font, with the longest values it shows.
// CTest runs these once more with fonts at 144 dots per inch.
#include "dialogs/AboutDlg.h"
#include "dialogs/BulkProcess.h"
#include "dialogs/CropSizeDlg.h"
#include "dialogs/SaveDlg.h"
#include "dialogs/SizeDlg.h"
#include "dialogs/SpecDlg.h"
#include "support/DialogDriver.h"
#include "support/Accessibility.h"
#include "support/DialogLayout.h"
#include "support/QtPrinters.h"
#include "view/RotateDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds each dialog with long values from one table, opens it modally and collects what
// LayoutFaults and UnnamedControls report as lists of strings, where an empty list means a pass.
// The table holds functions instead of dialogs, because it is filled before main runs and a
// QWidget may not exist before the QApplication. A deliberately faulty dialog is put through the
// same layout check to show that an empty list means something. A dialog added to the table is
// covered by both table-driven tests.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<CDialog>()> make;
};

template <class Dialog>
std::unique_ptr<CDialog> Make(std::function<void(Dialog&)> fill = {})
{
    auto pDlg = std::make_unique<Dialog>();
    // Calling an empty std::function throws, and a dialog such as About passes no fill.
    if (fill)
        fill(*pDlg);
    return pDlg;
}

// The fields are set before the dialog is opened, so the controls start with these values. Sizes
// are in tenths in CSizeDlg: 20000 is 2000, the largest value it accepts.
const DialogCase kDialogs[] = {
    {"Processing Details in pixels", [] { return Make<CSpecDlg>([](CSpecDlg& d) { d.m_nWidth = 6000, d.m_nHeight = 4000, d.m_nUnits = unitsPixels; }); }},
    {"Processing Details at its longest",
     [] { return Make<CSpecDlg>([](CSpecDlg& d) { d.m_nWidth = 20000, d.m_nHeight = 20000, d.m_nUnits = unitsCentimeters; }); }},
    {"Size for Web", [] { return Make<CSizeDlg>([](CSizeDlg& d) { d.m_nWidth = 20000, d.m_nHeight = 20000, d.m_nUnits = unitsCentimeters; }); }},
    {"Save Picture", [] { return Make<CSaveDlg>([](CSaveDlg& d) { d.m_strName = "Landscape_0.jpg", d.m_bCropped = true; }); }},
    {"Process All Images", [] { return Make<CBulkProcess>([](CBulkProcess& d) { d.m_nImages = 12345; }); }},
    {"About", [] { return Make<CAboutDlg>(); }},
    {"Rotate Picture", [] { return Make<CRotateDlg>(); }},
    {"Crop Size at its largest", [] {
         return Make<CCropSizeDlg>([](CCropSizeDlg& d) {
             // 65000 + 535 = 65535, so the crop ends exactly on the picture's edge and the
             // five-digit numbers are valid as they stand.
             d.m_sizePicture = QSize(65535, 65535), d.m_nX = 65000, d.m_nY = 65000, d.m_nWidth = 535, d.m_nHeight = 535;
             d.m_shape = {CropShape::ratio, 1000, 999};
         });
     }},
};

TEST(DialogLayout, NoControlsOverlapAndEveryTextFits)
{
    for (const DialogCase& c : kDialogs) {
        std::unique_ptr<CDialog> pDlg = c.make();
        QStringList faults;
        // The check runs while the dialog is open, and the list is compared afterwards, so a
        // failure prints all faults of that dialog together.
        RunModal(*pDlg, [&] { faults = LayoutFaults(*pDlg); });
        EXPECT_EQ(faults, QStringList()) << c.name;
    }
}

// A dialog with one fault of each kind, so the check above is known to see them.
class BrokenDialog : public CDialog {
public:
    // The group box spans y 7 to 47 and the first label starts at y 9, beneath the title. One
    // covers x 150 to 190 and Two x 170 to 210, so they overlap and Two also passes the dialog's
    // width of 200.
    BrokenDialog() : CDialog(nullptr, "Broken", 200, 100)
    {
        AddControl<QGroupBox>(-1, {7, 7, 100, 40}, "Group");
        AddControl<QLabel>(-1, {14, 9, 80, 8}, "Under the title")->setObjectName("underTitle");
        AddControl<QLabel>(-1, {120, 7, 20, 8}, "A text far too long for its line")->setObjectName("wraps");
        auto* pCut = AddControl<QCheckBox>(-1, {120, 30, 70, 10}, "Cut");
        pCut->setObjectName("cut");
        // Taking the height from the size hint keeps the box 3 pixels too low whatever the font or
        // its resolution.
        pCut->resize(pCut->width(), pCut->sizeHint().height() - 3);
        AddControl<QPushButton>(-1, {150, 50, 40, 14}, "One")->setObjectName("one");
        AddControl<QPushButton>(-1, {170, 55, 40, 14}, "Two")->setObjectName("two");
    }
};

TEST(DialogLayout, TheCheckSeesEachKindOfFault)
{
    BrokenDialog dlg;
    QStringList faults;
    RunModal(dlg, [&] { faults = LayoutFaults(dlg); });
    const auto has = [&](const QString& start) {
        return std::any_of(faults.begin(), faults.end(), [&](const QString& f) { return f.startsWith(start); });
    };
    // The group box has no object name, so its class name stands in the report.
    EXPECT_TRUE(has("QGroupBox \"Group\"")) << qPrintable(faults.join('\n'));
    EXPECT_TRUE(has("wraps \"A text far too long")) << qPrintable(faults.join('\n'));
    EXPECT_TRUE(has("cut \"Cut\" needs")) << qPrintable(faults.join('\n'));
    EXPECT_TRUE(has("one \"One\"")) << qPrintable(faults.join('\n'));
    EXPECT_TRUE(has("two \"Two\" (")) << "beyond the dialog's right edge: " << qPrintable(faults.join('\n'));
    // Five different beginnings and five faults in all: nothing else is reported, and the
    // overlapping buttons count once.
    EXPECT_EQ(faults.size(), 5) << qPrintable(faults.join('\n'));
}

}  // namespace

// The table loop only proves that some name is there, so two fields are also compared with their
// exact texts.
TEST(DialogLayout, EveryControlThatTakesTheFocusHasAnAccessibleName)
{
    for (const DialogCase& c : kDialogs) {
        std::unique_ptr<CDialog> pDlg = c.make();
        QStringList unnamed;
        RunModal(*pDlg, [&] { unnamed = UnnamedControls(*pDlg); });
        EXPECT_EQ(unnamed, QStringList()) << c.name;
    }
    // The names are the texts the user sees beside the controls, or around them.
    CSizeDlg size;
    CSpecDlg details;
    QString widthName, folderName;
    RunModal(size, [&] { widthName = size.findChild<QWidget*>("edit1012")->accessibleName(); });
    RunModal(details, [&] { folderName = details.findChild<QWidget*>("edit1017")->accessibleName(); });
    EXPECT_EQ(widthName, "Max Width");
    EXPECT_EQ(folderName, "Processed Folder");
}
