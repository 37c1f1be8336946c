// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units: controls are placed in units of the dialog font's average character width / 4
// and height / 8, so a dialog grows with its font.
#include "framework/Dialog.h"

#include <QFontMetrics>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Builds a dialog of 100 by 80 units with one button, at a chosen point size. The tests compare
// its pixel geometry with values worked out from the font's metrics, and with the same dialog in a
// larger font.
class UnitsDialog : public CDialog {
public:
    explicit UnitsDialog(int nPointSize) : CDialog(nullptr, "Units", 100, 80, nPointSize)
    {
        m_pButton = AddControl<QPushButton>(IDOK, {40, 16, 50, 14}, "OK");
    }
    QPushButton* m_pButton;
};

TEST(DialogTest, DialogUnitsFollowTheFontsAverageCharacterSize)
{
    UnitsDialog dlg(8);
    const QFontMetrics metrics(dlg.font());
    // The 52 letters divided by 26 give twice the average width; adding 1 before halving rounds
    // it. A total of 338 gives 13, then 7, and so a dialog 175 pixels wide.
    const int average = (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    EXPECT_EQ(dlg.BaseUnits(), QSize(average, metrics.height()));
    EXPECT_EQ(dlg.size(), QSize(qRound(100 * average / 4.0), qRound(80 * metrics.height() / 8.0)));
    EXPECT_EQ(dlg.m_pButton->geometry(), dlg.MapDialogRect({40, 16, 50, 14}));
    EXPECT_EQ(dlg.m_pButton->objectName(), "IDOK");
    EXPECT_EQ(dlg.GetDlgItem(IDOK), dlg.m_pButton);
}

TEST(DialogTest, ALargerFontMakesALargerDialog)
{
    UnitsDialog small(8);
    UnitsDialog large(16);
    EXPECT_EQ(large.font().pointSize(), 16);
    // Twice the point size need not give exactly twice the pixels, so only more than one and a
    // half times is asked.
    EXPECT_GT(large.width(), small.width() * 3 / 2);
    EXPECT_GT(large.height(), small.height() * 3 / 2);
    EXPECT_GT(large.m_pButton->x(), small.m_pButton->x() * 3 / 2);
}

}  // namespace
