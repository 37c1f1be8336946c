// SPDX-License-Identifier: GPL-3.0-or-later
// Every menu item, key and tool bar button reaches its handler along the command route. The
// document and the application are stood in for by recorders that handle the commands the
// real ones handle; the frame's and the tree's own commands are seen by their effects.
#include "ShellFixture.h"
#include "framework/CommandIds.h"
#include "framework/CommandTable.h"
#include "shell/SelectionView.h"
#include "view/TrimletView.h"

#include <QDesktopServices>
#include <QMenu>
#include <QTextBrowser>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

namespace {

class Recorder : public CCmdTarget {
public:
    Recorder(const QString& name, QStringList& log, std::initializer_list<int> ids)
    {
        for (int nID : ids)
            OnCommand(nID, [&log, name, nID] { log << QStringLiteral("%1:%2").arg(name).arg(nID); });
    }
};

// Receives what the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(QStringList& log) : m_log(log) {}
public slots:
    void open(const QUrl& url) { m_log << "open:" + url.toLocalFile(); }

private:
    QStringList& m_log;
};

const std::initializer_list<int> kDocumentCommands = {ID_FILE_CROP_SAVE,       ID_EDIT_FLIP_HORIZONTAL, ID_EDIT_FLIP_VERTICAL,
                                                      ID_EDIT_ROTATE_LEFT,     ID_EDIT_ROTATE_RIGHT,    ID_EDIT_SIZE_TO_FIT,
                                                      ID_EDIT_TRUE_SIZE,       ID_FILE_RESIZE_ALL,      ID_EDIT_ADJUST_ROTATION,
                                                      ID_CROP_SIZE,            ID_CROP_SHAPE_FREE,      ID_CROP_SHAPE_ORIGINAL,
                                                      ID_CROP_SHAPE_1_1,       ID_CROP_SHAPE_4_5,       ID_CROP_SHAPE_3_2,
                                                      ID_CROP_SHAPE_4_3,       ID_CROP_SHAPE_16_9,      ID_CROP_SHAPE_CUSTOM,
                                                      ID_CROP_SHAPE_TURN,      ID_LEVEL_BY_LINE,        ID_CROP_AWAY_CORNERS};
const std::initializer_list<int> kAppCommands = {ID_APP_ABOUT, ID_FILE_SELECT_ORIGINALS, ID_FILE_PROCESSING_OPTIONS,
                                                 ID_APP_EXIT, ID_FILE_MRU_FILE1};

class RoutingTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_originals = MakeFolder("Photos", {"a.jpg", "b.jpg", "c.jpg"});
        Start(m_originals);
        Frame()->SetDocument(&m_doc);
        Frame()->SetApplication(&m_appTarget);
        QDesktopServices::setUrlHandler("file", &m_urls, "open");
        QObject::connect(Frame()->GetTree(), &QTreeWidget::currentItemChanged, Frame(),
                         [this](QTreeWidgetItem* pNow) { m_log << "select:" + (pNow ? pNow->text(0) : QString()); });
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        ShellTest::TearDown();
    }

    // Puts the selection on the middle picture and forgets what happened so far.
    void Reset()
    {
        QTreeWidgetItem* pMiddle = Frame()->GetTree()->FolderItem()->child(1);
        Frame()->GetTree()->setCurrentItem(pMiddle);
        QApplication::setActiveWindow(Frame());
        QApplication::processEvents();
        Frame()->UpdateCommandUI();
        m_log.clear();
    }
    // What the command with nID must have caused.
    QString Expected(int nID) const
    {
        if (std::find(kDocumentCommands.begin(), kDocumentCommands.end(), nID) != kDocumentCommands.end())
            return QStringLiteral("doc:%1").arg(nID);
        if (std::find(kAppCommands.begin(), kAppCommands.end(), nID) != kAppCommands.end())
            return QStringLiteral("app:%1").arg(nID);
        switch (nID) {
        case ID_VIEW_NEXT_PICTURE:
        case ID_PICTURE_NEXT: return "select:c.jpg";
        case ID_VIEW_PREVIOUS_PICTURE:
        case ID_PICTURE_PREVIOUS: return "select:a.jpg";
        case ID_TREE_SELECT_ORIGINALS: return Expected(ID_FILE_SELECT_ORIGINALS);
        case ID_TREE_PROCESSING_OPTIONS: return Expected(ID_FILE_PROCESSING_OPTIONS);
        case ID_TREE_REFRESH_LIST: return "select:a.jpg";  // the list is rebuilt from its first picture
        case ID_VIEW_ORIGINALS: return "open:" + Doc().m_strOriginals;
        case ID_VIEW_PROCESSED: return "open:" + Doc().m_strProcessed;
        case ID_HELP_FINDER: return "help";
        default: return "?";
        }
    }
    // What happened since the last Reset; an open help window counts, and is closed.
    QStringList Happened()
    {
        QApplication::processEvents();
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (pWidget->objectName() == "HelpWindow" && pWidget->isVisible()) {
                m_log << "help";
                pWidget->close();
            }
        return m_log;
    }
    static void ClickMenuItem(QMenu* pMenu, QAction* pAction, QWidget* pNear)
    {
        pMenu->popup(pNear->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pMenu));
        QTest::mouseClick(pMenu, Qt::LeftButton, {}, pMenu->actionGeometry(pAction).center());
    }

    QString m_originals;
    QStringList m_log;
    Recorder m_doc{"doc", m_log, kDocumentCommands};
    Recorder m_appTarget{"app", m_log, kAppCommands};
    UrlCatcher m_urls{m_log};
};

TEST_F(RoutingTest, EveryMainMenuItemReachesItsHandler)
{
    for (const PopupMenu& popup : MainMenu())
        for (const MenuItem& item : popup.items) {
            if (item.nID == 0)
                continue;
            SCOPED_TRACE(item.strCaption.toStdString());
            Reset();
            QMenu* pMenu = nullptr;
            for (QMenu* pCandidate : Frame()->GetMenus())
                if (pCandidate->title() == popup.strCaption)
                    pMenu = pCandidate;
            ASSERT_NE(pMenu, nullptr);
            ClickMenuItem(pMenu, Frame()->CommandAction(item.nID), Frame());
            EXPECT_EQ(Happened(), QStringList{Expected(item.nID)});
        }
}

TEST_F(RoutingTest, EveryToolBarButtonReachesItsHandler)
{
    for (const ToolBarButton& button : ToolBarButtons()) {
        if (button.nID == 0)
            continue;
        SCOPED_TRACE(button.strImage.toStdString());
        Reset();
        QWidget* pButton = Frame()->GetToolBar()->widgetForAction(Frame()->CommandAction(button.nID));
        QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(8, pButton->height() / 2));
        EXPECT_EQ(Happened(), QStringList{Expected(button.nID)});
    }

    // The drop-down arrow of View Processed opens its menu and runs nothing by itself.
    QToolButton* pDropDown = Frame()->GetViewProcessedButton();
    Reset();
    QWidget* pShown = nullptr;
    QTimer::singleShot(100, Frame(), [&pShown] {
        pShown = QApplication::activePopupWidget();
        if (pShown)
            pShown->close();
    });
    QTest::mouseClick(pDropDown, Qt::LeftButton, {}, QPoint(pDropDown->width() - 3, pDropDown->height() / 2));
    EXPECT_EQ(pShown, pDropDown->menu());
    EXPECT_TRUE(Happened().isEmpty());

    // Its two items open the two folders.
    for (QAction* pItem : pDropDown->menu()->actions()) {
        Reset();
        ClickMenuItem(pDropDown->menu(), pItem, pDropDown);
        const int nID = pItem->text() == "View Processed" ? ID_VIEW_PROCESSED : ID_VIEW_ORIGINALS;
        EXPECT_EQ(Happened(), QStringList{Expected(nID)});
    }
}

TEST_F(RoutingTest, EveryKeyReachesItsHandler)
{
    for (const Accelerator& accel : Accelerators()) {
        if (accel.nID == ID_TREE_REFRESH_LIST || accel.nID == ID_NEXT_PANE || accel.nID == ID_PREV_PANE)
            continue;  // the panes' keys have their own test
        SCOPED_TRACE(accel.key.toString().toStdString());
        Reset();
        const QKeyCombination combination = accel.key[0];
        QTest::keyClick(Frame(), combination.key(), combination.keyboardModifiers());
        EXPECT_EQ(Happened(), QStringList{Expected(accel.nID)});
    }
}

TEST_F(RoutingTest, RefreshKeyWorksWhileTheTreeIsTheActivePane)
{
    CSelectionView* pTree = Frame()->GetTree();
    EXPECT_EQ(Frame()->GetActiveView(), static_cast<CView*>(pTree));  // after start-up

    QTest::keyClick(Frame(), Qt::Key_F6);
    EXPECT_EQ(Frame()->GetActiveView(), static_cast<CView*>(Frame()->GetPictureView()));
    Reset();
    QTest::keyClick(Frame(), Qt::Key_F5);
    EXPECT_TRUE(Happened().isEmpty());

    QTest::keyClick(Frame(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Frame()->GetActiveView(), static_cast<CView*>(pTree));
    Reset();
    QTest::keyClick(Frame(), Qt::Key_F5);
    // The list is rebuilt and its first picture selected again.
    EXPECT_EQ(Happened().value(Happened().size() - 1), "select:a.jpg");

    // A click into the picture makes it the active pane; F5 is dead again.
    QTest::mouseClick(Frame()->GetPictureView()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Frame()->GetActiveView(), static_cast<CView*>(Frame()->GetPictureView()));
    Reset();
    QTest::keyClick(Frame(), Qt::Key_F5);
    EXPECT_TRUE(Happened().isEmpty());
    QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Frame()->GetActiveView(), static_cast<CView*>(pTree));

    // Tab moves the keyboard focus on but leaves the tree the active pane: F5 still refreshes.
    pTree->setFocus();
    QTest::keyClick(pTree, Qt::Key_Tab);
    ASSERT_FALSE(pTree->hasFocus());
    EXPECT_EQ(Frame()->GetActiveView(), static_cast<CView*>(pTree));
    Reset();
    QTest::keyClick(Frame(), Qt::Key_F5);
    EXPECT_EQ(Happened().value(Happened().size() - 1), "select:a.jpg");
}

// The commands of a context menu, each chosen from a menu of its own.
class ContextMenuCommands : public RoutingTest {
protected:
    // Chooses the item of the menu that the pane creates; the menu goes afterwards.
    template <class Pane>
    void Choose(Pane* pPane, int nID)
    {
        const std::unique_ptr<QMenu> pMenu(CreateMenu(pPane));
        for (QAction* pAction : pMenu->actions())
            if (pAction->data().toInt() == nID)
                ClickMenuItem(pMenu.get(), pAction, pPane);
    }
    static QMenu* CreateMenu(CSelectionView* pTree) { return pTree->CreateContextMenu(pTree); }
    static QMenu* CreateMenu(CTrimletView* pPicture) { return pPicture->CreateContextMenu().release(); }

    void DoubleClickPicture()
    {
        QWidget* pViewport = Frame()->GetPictureView()->viewport();
        QTest::mouseDClick(pViewport, Qt::LeftButton, {}, QPoint(20, 20));
    }
    // Every item of the menu with its pane.
    template <class Pane>
    std::vector<std::pair<Pane*, int>> Items(Pane* pPane, int nMenuId)
    {
        std::vector<std::pair<Pane*, int>> items;
        for (const MenuItem& item : ContextMenu(nMenuId).items)
            if (item.nID != 0 && item.nID != ID_PICTURE_RESTORE)  // Restore shows nothing to record
                items.emplace_back(pPane, item.nID);
        return items;
    }
};

TEST_F(ContextMenuCommands, TravelTheRouteFromTheirPaneAsTheDoubleClickDoes)
{
    // The tree's menu reaches the tree while the picture is the active pane, as after F6 and
    // the Menu key in the tree.
    QTest::keyClick(Frame(), Qt::Key_F6);
    ASSERT_EQ(Frame()->GetActiveView(), static_cast<CView*>(Frame()->GetPictureView()));
    for (const auto& [pTree, nID] : Items(Frame()->GetTree(), IDR_TREE_MENU)) {
        SCOPED_TRACE(nID);
        Reset();
        Choose(pTree, nID);
        EXPECT_EQ(Happened().value(Happened().size() - 1), Expected(nID));
    }

    // The picture's menu reaches the picture view while the tree is the active pane; its
    // document commands reach the document on the route.
    QTest::keyClick(Frame(), Qt::Key_F6);
    ASSERT_EQ(Frame()->GetActiveView(), static_cast<CView*>(Frame()->GetTree()));
    for (const auto& [pPicture, nID] : Items(Frame()->GetPictureView(), IDR_PICTURE_MENU)) {
        SCOPED_TRACE(nID);
        Reset();
        Choose(pPicture, nID);
        EXPECT_EQ(Happened(), QStringList{Expected(nID)});
    }

    Reset();
    DoubleClickPicture();
    EXPECT_EQ(Happened(), QStringList{Expected(ID_FILE_CROP_SAVE)});
}

TEST_F(ContextMenuCommands, DoNothingWhileDisabledOrDuringABatch)
{
    // With the folder item selected, the picture commands are disabled.
    Reset();
    Frame()->GetTree()->setCurrentItem(Frame()->GetTree()->FolderItem());
    ASSERT_FALSE(Frame()->QueryCommand(ID_FILE_CROP_SAVE).m_bEnabled);
    m_log.clear();
    for (int nID : {ID_FILE_CROP_SAVE, ID_EDIT_ROTATE_LEFT, ID_EDIT_ROTATE_RIGHT})
        Choose(Frame()->GetPictureView(), nID);
    EXPECT_TRUE(Happened().isEmpty());
    EXPECT_TRUE(m_messages.isEmpty());
    // A double click still runs Crop/Save on the card, which says that no picture is selected.
    DoubleClickPicture();
    EXPECT_EQ(Happened(), QStringList{Expected(ID_FILE_CROP_SAVE)});

    // During a batch, a menu that opened anyway runs nothing, nor does a double click.
    Reset();
    Doc().Host().BatchStarted([] {});
    for (const auto& [pTree, nID] : Items(Frame()->GetTree(), IDR_TREE_MENU))
        Choose(pTree, nID);
    for (const auto& [pPicture, nID] : Items(Frame()->GetPictureView(), IDR_PICTURE_MENU))
        Choose(pPicture, nID);
    DoubleClickPicture();
    EXPECT_TRUE(Happened().isEmpty());
    Doc().Host().BatchEnded();

    Choose(Frame()->GetPictureView(), ID_FILE_CROP_SAVE);
    EXPECT_EQ(Happened(), QStringList{Expected(ID_FILE_CROP_SAVE)});
}

TEST_F(ShellTest, RealTargetsHandleTheirCommands)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    for (int nID : kAppCommands)
        EXPECT_TRUE(m_app->HandlesCommand(nID)) << nID;
    for (int nID : {ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4})
        EXPECT_TRUE(m_app->HandlesCommand(nID)) << nID;
    for (int nID : {ID_VIEW_NEXT_PICTURE, ID_VIEW_PREVIOUS_PICTURE, ID_FIRST_PICTURE, ID_REFRESH_FOLDER_BAR,
                    ID_VIEW_ORIGINALS, ID_VIEW_PROCESSED, ID_HELP_FINDER, ID_NEXT_PANE, ID_PREV_PANE})
        EXPECT_TRUE(Frame()->HandlesCommand(nID)) << nID;
    for (int nID : kDocumentCommands)
        EXPECT_TRUE(Doc().HandlesCommand(nID)) << nID;
}

}  // namespace

#include "RoutingTest.moc"
