// SPDX-License-Identifier: GPL-3.0-or-later
// The crop tools in the main window: the shape list on the tool bar, the CROP pane's double
// click and the Crop Away Corners button the status bar offers after a levelling.
#include "ShellFixture.h"
#include "dialogs/CropSizeDlg.h"
#include "framework/CommandIds.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

TEST_F(ShellTest, ToolBarShapeListChoosesTheShapeAndFollowsIt)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    QComboBox* pList = Frame()->GetCropShapeList();
    EXPECT_EQ(pList->currentText(), "Free");
    QTest::keyClick(pList, Qt::Key_Down);
    QTest::keyClick(pList, Qt::Key_Down);
    EXPECT_EQ(Doc().m_cropShape, (CropShape{CropShape::ratio, 1, 1}));
    Frame()->SendCommand(ID_CROP_SHAPE_16_9);
    EXPECT_EQ(pList->currentText(), "16:9");
}

TEST_F(ShellTest, CropPaneDoubleClickOpensCropSize)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    bool bShown = false;
    QTimer::singleShot(0, [&bShown] {
        if (auto* pDlg = qobject_cast<CCropSizeDlg*>(QApplication::activeModalWidget())) {
            bShown = true;
            pDlg->reject();
        }
    });
    QTest::mouseDClick(Frame()->GetPane(ID_INDICATOR_CROP), Qt::LeftButton);
    EXPECT_TRUE(bShown);
}

TEST_F(ShellTest, CropAwayCornersIsOfferedAfterALevelling)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    QPushButton* pCorners = Frame()->GetCropAwayCornersButton();
    EXPECT_FALSE(pCorners->isVisibleTo(Frame()));
    Doc().LevelPicture(4);
    ASSERT_TRUE(pCorners->isVisibleTo(Frame()));
    QTest::mouseClick(pCorners, Qt::LeftButton);
    EXPECT_FALSE(Doc().m_rcCrop.IsRectEmpty());
    EXPECT_EQ(Frame()->GetPane(ID_INDICATOR_CROP)->text(),
              QStringLiteral("CROP: (%1, %2)").arg(Doc().GetCropInPicture().Width()).arg(Doc().GetCropInPicture().Height()));
}

}  // namespace
