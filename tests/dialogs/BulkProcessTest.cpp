// SPDX-License-Identifier: GPL-3.0-or-later
// The Process All Images box: the count it shows and the overwrite question's check box.
#include "dialogs/BulkProcess.h"
#include "support/DialogDriver.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs a fresh CBulkProcess modally in each test, drives it by keys or mouse and compares its
// fields afterwards: the check box reaches m_bAskOverwrite through OK and is dropped by Cancel.
TEST(BulkProcessTest, ShowsTheCountReadOnlyAndAsksBeforeOverwritingByDefault)
{
    CBulkProcess dlg;
    dlg.m_nImages = 42;
    const int result = RunModal(dlg, [&] {
        auto* pCount = dlg.findChild<QLineEdit*>("edit1016");
        EXPECT_EQ(pCount->text(), "42");
        EXPECT_TRUE(pCount->isReadOnly());
        EXPECT_FALSE(pCount->focusPolicy() & Qt::TabFocus);
        auto* pAsk = dlg.findChild<QCheckBox*>("check1015");
        EXPECT_TRUE(pAsk->isChecked());
        EXPECT_EQ(dlg.focusWidget(), pAsk);
        // Space clears the focused box; Return then goes on to the default button, which gives
        // IDOK.
        QTest::keyClick(pAsk, Qt::Key_Space);
        QTest::keyClick(pAsk, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(dlg.m_bAskOverwrite);
    EXPECT_EQ(dlg.m_nImages, 42);
}

TEST(BulkProcessTest, CancelKeepsTheSetting)
{
    CBulkProcess dlg;
    const int result = RunModal(dlg, [&] {
        // The click clears the box, so the field still being true shows that Cancel copies nothing
        // back.
        QTest::mouseClick(dlg.findChild<QCheckBox*>("check1015"), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QWidget*>("IDCANCEL"), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(dlg.m_bAskOverwrite);
}

}  // namespace
