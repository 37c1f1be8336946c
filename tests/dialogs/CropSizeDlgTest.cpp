// SPDX-License-Identifier: GPL-3.0-or-later
// The Crop Size dialog driven with keys: the numbers it opens with, a shape that fits them,
// a custom ratio typed, and what OK returns.
#include "dialogs/CropSizeDlg.h"
#include "support/DialogDriver.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens a CCropSizeDlg on a 1200 by 800 picture with a 400 by 200 crop at (100, 50), works its
// shape list and number boxes inside RunModal, then reads the result from the dialog's fields. The
// fixture is built anew for each test, and a test that needs other starting values sets them
// before RunModal. A chosen ratio is fitted inside the numbers around their centre.
struct CropSizeDlgTest : ::testing::Test {
    CCropSizeDlg dlg;

    CropSizeDlgTest()
    {
        dlg.m_sizePicture = QSize(1200, 800);
        dlg.m_nX = 100;
        dlg.m_nY = 50;
        dlg.m_nWidth = 400;
        dlg.m_nHeight = 200;
    }
    QSpinBox* Spin(int nID) { return dlg.findChild<QSpinBox*>(QStringLiteral("spin%1").arg(nID)); }
    QComboBox* Shapes() { return dlg.findChild<QComboBox*>("combo1100"); }
    QRect Numbers() { return QRect(Spin(1103)->value(), Spin(1104)->value(), Spin(1105)->value(), Spin(1106)->value()); }
    static void Type(QSpinBox* pSpin, int nValue)
    {
        pSpin->setFocus();
        // With the old value selected, the first digit replaces it instead of adding to it.
        pSpin->selectAll();
        QTest::keyClicks(pSpin, QString::number(nValue));
    }
    void ClickOk() { QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton); }
};

TEST_F(CropSizeDlgTest, AShapeChosenFitsTheNumbersAndOkReturnsThem)
{
    const int result = RunModal(dlg, [&] {
        EXPECT_EQ(Shapes()->currentText(), "Free");
        EXPECT_EQ(Numbers(), QRect(100, 50, 400, 200));
        EXPECT_FALSE(Spin(1101)->isEnabled());
        Shapes()->setFocus();
        QTest::keyClick(Shapes(), Qt::Key_Down);  // Original: 3:2 like the picture
        // 3:2 keeps the height of 200 and makes the width 200 * 3 / 2 = 300; the centre stays at x
        // = 300, so the left edge is 300 - 150 = 150.
        EXPECT_EQ(Numbers(), QRect(150, 50, 300, 200));
        QTest::keyClick(Shapes(), Qt::Key_Down);  // 1:1
        EXPECT_EQ(Numbers(), QRect(200, 50, 200, 200));
        // Typed numbers are not fitted to the shape again: 333 by 200 comes back although 1:1 is
        // still chosen.
        Type(Spin(1103), 7);
        Type(Spin(1105), 333);
        ClickOk();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_shape, (CropShape{CropShape::ratio, 1, 1}));
    EXPECT_EQ(QRect(dlg.m_nX, dlg.m_nY, dlg.m_nWidth, dlg.m_nHeight), QRect(7, 50, 333, 200));  // as typed
}

TEST_F(CropSizeDlgTest, CustomFitsTheOfferedRatioAtOnceAndTakesATypedOne)
{
    dlg.m_shape = {CropShape::ratio, 4, 3};  // offered as custom though it is listed
    dlg.m_bCustom = true;
    dlg.m_bShapeTurned = true;
    const int result = RunModal(dlg, [&] {
        EXPECT_EQ(Shapes()->currentText(), "Custom");
        EXPECT_TRUE(dlg.focusWidget() == Spin(1101) || Spin(1101)->isAncestorOf(dlg.focusWidget()));
        // 200 * 3 / 4 = 150 wide around x = 300 starts at 225.
        EXPECT_EQ(Numbers(), QRect(225, 50, 150, 200));  // 3:4, turned across the wide picture
        Type(Spin(1101), 1);
        Type(Spin(1102), 1);
        // A fit inside the 150 by 200 shown before would give 150 by 150.
        EXPECT_EQ(Numbers(), QRect(200, 50, 200, 200));  // fitted from the numbers given, not 3:4's
        ClickOk();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_shape, (CropShape{CropShape::ratio, 1, 1}));
}

TEST_F(CropSizeDlgTest, NumbersStayInsideThePicture)
{
    RunModal(dlg, [&] {
        // Each number is within its own box's maximum, but 1100 + 900 passes the right edge; the
        // test fixes the sum that OK returns, not which number gives way.
        Type(Spin(1103), 1100);
        Type(Spin(1105), 900);
        EXPECT_EQ(Spin(1103)->maximum(), 1199);
        EXPECT_EQ(Spin(1105)->maximum(), 1200);
        ClickOk();
    });
    EXPECT_EQ(dlg.m_nX + dlg.m_nWidth, 1200);
}

}  // namespace
