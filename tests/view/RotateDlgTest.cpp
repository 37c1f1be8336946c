// SPDX-License-Identifier: GPL-3.0-or-later
// The Rotate Picture dialog: slider positions and angles, the tilt line, OK and Cancel.
#include "view/RotateDlg.h"
#include "support/DialogDriver.h"

#include <QImage>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QSlider* Slider(CRotateDlg& dlg)
{
    return dlg.findChild<QSlider*>("slider1023");
}

TEST(RotateDlgTest, TheSliderRunsFromPlusTenAtTheTopToMinusTenAtTheBottom)
{
    CRotateDlg dlg;
    RunModal(dlg, [&] {
        QSlider* pSlider = Slider(dlg);
        EXPECT_EQ(pSlider->orientation(), Qt::Vertical);
        EXPECT_EQ(pSlider->minimum(), 0);
        EXPECT_EQ(pSlider->maximum(), 20);
        EXPECT_EQ(pSlider->tickInterval(), 5);
        EXPECT_EQ(pSlider->tickPosition(), QSlider::TicksLeft);
        EXPECT_TRUE(pSlider->invertedAppearance()) << "position 0 is at the top";
        EXPECT_EQ(pSlider->value(), 10) << "angle 0 in the middle";
        EXPECT_EQ(dlg.m_rcPreview.Width(), dlg.findChild<QWidget*>("static1025")->width());
    });
}

TEST(RotateDlgTest, OpensAtTheAngleAndOkReturnsTheChosenOne)
{
    struct Case {
        int nAngle;     // given to the dialog
        int nPos;       // where the slider opens
        Qt::Key key;    // one key press on the slider
        int nReturned;  // the angle after OK
    };
    for (const Case& c : {Case{0, 10, Qt::Key_Up, 1}, Case{4, 6, Qt::Key_Down, 3}, Case{-10, 20, Qt::Key_Down, -10},
                          Case{10, 0, Qt::Key_Up, 10}, Case{-2, 12, Qt::Key_PageUp, 3}, Case{3, 7, Qt::Key_End, -10}}) {
        CRotateDlg dlg;
        dlg.m_nAngle = c.nAngle;
        const int result = RunModal(dlg, [&] {
            EXPECT_EQ(Slider(dlg)->value(), c.nPos) << c.nAngle;
            QTest::keyClick(Slider(dlg), c.key);
            QTest::mouseClick(dlg.findChild<QWidget*>("IDOK"), Qt::LeftButton);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_nAngle, c.nReturned) << c.nAngle;
    }
}

TEST(RotateDlgTest, LevelByALineEndsTheDialogForTheLineWithTheAngleAsItWas)
{
    CRotateDlg dlg;
    dlg.m_nAngle = 4;
    const int result = RunModal(dlg, [&] {
        QTest::keyClick(Slider(dlg), Qt::Key_Up);
        QTest::mouseClick(dlg.findChild<QWidget*>("button1026"), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dlg.m_bLevelByLine);
    EXPECT_EQ(dlg.m_nAngle, 4);
}

TEST(RotateDlgTest, CancelKeepsTheAngleHoweverTheSliderMoved)
{
    CRotateDlg dlg;
    dlg.m_nAngle = 4;
    const int result = RunModal(dlg, [&] {
        QTest::keyClick(Slider(dlg), Qt::Key_Home);
        QTest::keyClick(Slider(dlg), Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_nAngle, 4);
}

bool IsRed(const QColor& pixel)
{
    return pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
}

// The row of the red line's right end in the preview area, or -1.
int RedRowAtRightEnd(CRotateDlg& dlg)
{
    const QImage image = dlg.grab().toImage();
    const int x = dlg.m_rcPreview.right - 2;
    for (int y = dlg.m_rcPreview.top; y < dlg.m_rcPreview.bottom; ++y) {
        if (IsRed(image.pixelColor(x, y)))
            return y;
    }
    return -1;
}

TEST(RotateDlgTest, TheRedLineRisesForPositiveAnglesAndFollowsTheSlider)
{
    CRotateDlg dlg;
    RunModal(dlg, [&] {
        const CRect& rc = dlg.m_rcPreview;
        const int mid = rc.top + rc.Height() / 2;
        Slider(dlg)->setValue(0);  // +10 degrees: the right end at the top of the area
        EXPECT_NEAR(RedRowAtRightEnd(dlg), rc.top, 1);
        Slider(dlg)->setValue(20);  // -10 degrees: at the bottom
        EXPECT_NEAR(RedRowAtRightEnd(dlg), rc.bottom - 1, 1);
        Slider(dlg)->setValue(15);
        EXPECT_NEAR(RedRowAtRightEnd(dlg), mid + 5 * rc.Height() / 20, 1);
        Slider(dlg)->setValue(10);  // level, over the reference line
        EXPECT_NEAR(RedRowAtRightEnd(dlg), mid, 1);
    });
}

TEST(RotateDlgTest, TheLineStaysInTheRepaintedAreaAndShowsOverTheLevelLine)
{
    CRotateDlg dlg;
    RunModal(dlg, [&] {
        // A slider move repaints the preview area only: a red pixel outside it would stay
        // behind on the screen, or never show.
        const CRect& rc = dlg.m_rcPreview;
        const QRect repainted(rc.left, rc.top, rc.Width(), rc.Height());
        for (int nPos : {0, 3, 10, 17, 20}) {
            Slider(dlg)->setValue(nPos);
            const QImage image = dlg.grab().toImage();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (IsRed(image.pixelColor(x, y))) {
                        ASSERT_TRUE(repainted.contains(x, y)) << nPos << ": " << x << ", " << y;
                    }
                }
            }
        }
        // At 0 degrees the red line covers the black level line all along, and nothing of
        // the black line shows beside it.
        Slider(dlg)->setValue(10);
        const QImage image = dlg.grab().toImage();
        const QRect level = dlg.findChild<QWidget*>("static1024")->geometry();
        for (int x = level.left(); x <= level.right(); ++x) {
            ASSERT_TRUE(IsRed(image.pixelColor(x, level.top()))) << x;
            for (int y : {level.top() - 1, level.top() + 1})
                ASSERT_NE(image.pixelColor(x, y), QColor(Qt::black)) << x << ", " << y;
        }
    });
}

}  // namespace
