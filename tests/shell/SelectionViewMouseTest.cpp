// SPDX-License-Identifier: GPL-3.0-or-later
// The picture tree used with the mouse and keys: what a click chooses, the right-click menu and
// its commands, folding the folder item, and the images that follow the selection.
#include "SelectionViewFixture.h"

#include "framework/CommandIds.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

namespace {

// The captions of the pop-up menu that opens while fn runs; empty when none opens. pAt, when
// given, receives where the menu opened, in global coordinates.
template <typename Fn>
QStringList MenuShownBy(Fn fn, QPoint* pAt = nullptr)
{
    QStringList captions;
    // The timer is queued before fn runs because a pop-up menu can hold fn in its own event loop
    // until it closes; the timer then fires inside that loop, while the menu is the active pop-up.
    QTimer::singleShot(0, [&captions, pAt] {
        if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* pAction : pMenu->actions())
                captions << pAction->text();
            if (pAt)
                *pAt = pMenu->pos();
            // Closing the menu ends its event loop, so fn can return and no command is chosen.
            pMenu->close();
        }
    });
    fn();
    // When no menu held fn up, the timer is still pending. It has to run here, while captions and
    // pAt are alive, as its lambda writes through both.
    QCoreApplication::processEvents();
    return captions;
}

}  // namespace

// Adds real mouse input to the fixture, with positions in viewport coordinates. Tests that click
// call Open and then Show first, since item rectangles come from the laid-out tree.
class SelectionViewMouseTest : public SelectionViewTest {
protected:
    // The fixed size matters: the tests use the point (20, 290) as a place below the last row, and
    // need free space to the right of a short name.
    void Show()
    {
        m_view->resize(200, 300);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    }
    // An item inside a folded parent has no valid rectangle, so its parent must be expanded first.
    QPoint Center(QTreeWidgetItem* pItem) const { return m_view->visualItemRect(pItem).center(); }
    void Click(QTreeWidgetItem* pItem, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(m_view->viewport(), button, {}, Center(pItem));
    }
    void RightClickAt(const QPoint& pos)
    {
        QTest::mouseClick(m_view->viewport(), Qt::RightButton, {}, pos);
        // QTest's click delivers only press and release, so the context menu event that the
        // platform would add is sent by hand, with the same point in global coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_view->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }
};

TEST_F(SelectionViewMouseTest, ClicksAndKeysChooseThePicture)
{
    Open({"a.jpg", "b.jpg", "c.jpg"});
    m_view->SelectNextPicture();
    AddPhoto("b.jpg", m_doc->m_strProcessed);
    const QString copy = "b.jpg";
    // The copy goes under the current original, which is why the step to b.jpg comes first.
    m_host.UpdateAllViews(hintAddProcessed, &copy);
    Show();

    Click(Original(2));
    EXPECT_EQ(Picture(), InOriginals("c.jpg"));
    EXPECT_EQ(m_doc->GetState(), stateOriginal);

    // The copy's row exists on screen only once b.jpg is unfolded.
    m_view->expandItem(Original(1));
    Click(Original(1)->child(0));
    EXPECT_EQ(m_doc->GetState(), stateProcessed);
    EXPECT_EQ(Picture(), JoinPath(m_doc->m_strProcessed, "b.jpg"));

    QTest::keyClick(m_view.get(), Qt::Key_Down);  // down to c.jpg
    EXPECT_EQ(Picture(), InOriginals("c.jpg"));

    Click(Folder());
    EXPECT_EQ(m_doc->GetState(), stateNone);
    EXPECT_TRUE(Picture().isEmpty());

    // Ctrl+click on the selected item and a click below the items keep the selection.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::ControlModifier, Center(Folder()));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, QPoint(20, 290));
    EXPECT_EQ(m_view->selectedItems(), QList<QTreeWidgetItem*>({Folder()}));
}

TEST_F(SelectionViewMouseTest, TheTreeMenuOpensOnAnItemsImageOrNameAndByTheKeyboard)
{
    Open({"a.jpg", "b.jpg"});
    Show();
    const QStringList menu = {"Select Originals...", "Refresh List\tF5", "Processing Options..."};

    // A right click on the image or the name opens it, without selecting the item.
    const QRect label = m_view->ItemLabelRect(Original(1));
    ASSERT_LT(label.right() + 20, m_view->viewport()->width()) << "the row needs room right of the name";
    // The three points lie on the image, in the middle and at the end of the name; the inset of 2
    // pixels keeps them off the label's edge.
    for (const QPoint& pos : {label.topLeft() + QPoint(2, 2), label.center(), label.bottomRight() - QPoint(2, 2)})
        EXPECT_EQ(MenuShownBy([&] { RightClickAt(pos); }), menu) << pos.x();
    // Opening the folder selected a.jpg, and the right clicks on b.jpg must leave it so.
    EXPECT_EQ(Current(), Original(0));
    EXPECT_EQ(Picture(), InOriginals("a.jpg"));

    // Not on the empty part of an item's row, nor below the items.
    EXPECT_TRUE(MenuShownBy([&] { RightClickAt(QPoint(label.right() + 10, label.center().y())); }).isEmpty());
    EXPECT_TRUE(MenuShownBy([&] { RightClickAt(QPoint(20, 290)); }).isEmpty());

    // Shift+F10 and the Menu key open it below the selected item's name.
    const QPoint below = m_view->viewport()->mapToGlobal(m_view->ItemLabelRect(Original(0)).bottomLeft());
    for (const QKeyCombination key : {QKeyCombination(Qt::ShiftModifier, Qt::Key_F10), QKeyCombination(Qt::Key_Menu)}) {
        QPoint at;
        EXPECT_EQ(MenuShownBy([&] { QTest::keyClick(m_view.get(), key.key(), key.keyboardModifiers()); }, &at), menu);
        EXPECT_EQ(at, below);
    }
    EXPECT_EQ(Current(), Original(0));
}

TEST_F(SelectionViewMouseTest, MenuCommandsReachTheMainWindowAndTheTree)
{
    Open({"a.jpg"});
    CommandRecorder mainWnd;
    AfxSetMainWnd(&mainWnd);
    // Created without a parent, so the unique_ptr is the menu's only owner.
    const std::unique_ptr<QMenu> pMenu(m_view->CreateContextMenu(nullptr));
    for (QAction* pAction : pMenu->actions()) {
        // Refresh acts on the tree itself; the other two commands are forwarded to the main
        // window.
        if (!pAction->text().startsWith("Refresh"))
            pAction->trigger();
    }
    // The recorder is a local object, so the global pointer is cleared before it goes; the checks
    // below also need no main window set.
    AfxSetMainWnd(nullptr);
    EXPECT_EQ(mainWnd.m_posted, std::vector<int>({ID_FILE_SELECT_ORIGINALS, ID_FILE_PROCESSING_OPTIONS}));
    EXPECT_TRUE(mainWnd.m_sent.empty());

    // Without a main window the forwarding commands do nothing.
    EXPECT_TRUE(m_view->OnCmdMsg(ID_TREE_SELECT_ORIGINALS));
    EXPECT_TRUE(m_view->OnCmdMsg(ID_TREE_PROCESSING_OPTIONS));
    // False means that the tree does not handle this command, while the two above count as handled
    // even with nowhere to go.
    EXPECT_FALSE(m_view->OnCmdMsg(ID_VIEW_NEXT_PICTURE));
}

TEST_F(SelectionViewMouseTest, FoldingTheFolderItemSwitchesItsImageAndMovesTheSelectionUp)
{
    Open({"a.jpg", "b.jpg"});
    Show();
    ASSERT_TRUE(Folder()->isExpanded());
    EXPECT_TRUE(Shows(Folder(), CSelectionView::imageFolderOpen));

    m_view->collapseItem(Folder());
    EXPECT_EQ(Folder()->data(0, CSelectionView::roleImage).toInt(), CSelectionView::imageFolderClosed);
    // The selected a.jpg is now hidden, so the selection moves to the folder item, which stands
    // for no picture.
    EXPECT_EQ(Current(), Folder());
    EXPECT_EQ(m_doc->GetState(), stateNone);
    EXPECT_TRUE(Shows(Folder(), CSelectionView::imageFolderClosed));

    // A double click arrives as a click followed by the double-click event.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, Center(Folder()));
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, Center(Folder()));
    EXPECT_TRUE(Folder()->isExpanded());
    EXPECT_EQ(Folder()->data(0, CSelectionView::roleImage).toInt(), CSelectionView::imageFolderOpen);
    EXPECT_EQ(Folder()->data(0, CSelectionView::roleSelectedImage).toInt(), CSelectionView::imageFolderOpen);
}

TEST_F(SelectionViewMouseTest, FoldingAnOriginalWithItsCopySelectedLoadsTheOriginal)
{
    Open({"a.jpg", "b.jpg"});
    // The hint alone lists the copy; no such file is written here.
    const QString copy = "a-small.jpg";
    m_host.UpdateAllViews(hintAddProcessed, &copy);
    Show();
    m_view->setCurrentItem(Original(0)->child(0));
    m_view->collapseItem(Original(0));
    EXPECT_EQ(Current(), Original(0));
    EXPECT_EQ(Picture(), InOriginals("a.jpg"));
}

TEST_F(SelectionViewMouseTest, TheSelectedItemShowsItsSelectedImage)
{
    Open({"a.jpg", "b.jpg"});
    // Null images all have the same cache key, so Shows could match the wrong one; this loop rules
    // that out.
    for (int i = 0; i < CSelectionView::kImageCount; ++i)
        EXPECT_FALSE(m_view->Image(i).isNull()) << "tree image " << i;

    EXPECT_TRUE(Shows(Original(0), CSelectionView::imageOriginalSelected));
    EXPECT_TRUE(Shows(Original(1), CSelectionView::imageOriginal));
    m_view->SelectNextPicture();
    EXPECT_TRUE(Shows(Original(0), CSelectionView::imageOriginal));
    EXPECT_TRUE(Shows(Original(1), CSelectionView::imageOriginalSelected));

    const QString copy = "b.jpg";
    m_host.UpdateAllViews(hintAddProcessed, &copy);
    // The image changes at once, though the selection did not move.
    EXPECT_TRUE(Shows(Original(1), CSelectionView::imageOriginalProcessedSelected));
    EXPECT_TRUE(Shows(Original(1)->child(0), CSelectionView::imageProcessed));
    m_view->setCurrentItem(Original(1)->child(0));
    EXPECT_TRUE(Shows(Original(1), CSelectionView::imageOriginalProcessed));
    EXPECT_TRUE(Shows(Original(1)->child(0), CSelectionView::imageProcessedSelected));
}
