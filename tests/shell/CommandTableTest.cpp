// SPDX-License-Identifier: GPL-3.0-or-later
// The command vocabulary as the user meets it: menu captions, keys, status-bar prompts, tool
// tips, the tool bar's order, the View Processed drop-down and the status bar panes.
#include "ShellFixture.h"
#include "framework/CommandIds.h"
#include "framework/CommandTable.h"
#include "framework/StringTable.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Compares the running window with the command vocabulary written out by hand: menus, keys,
// prompts, tool tips, the tool bar and the status bar. Each Command is one expected row, and one
// test walks the rows and looks up the action with the same id. The other tests turn a menu, a
// tool bar or a menu table into a list of strings, with a mark for each separator, so one
// comparison covers the texts, their order and their grouping. A changed caption or a moved item
// therefore needs the same change here.
struct Command {
    int nID;
    QString caption;  // main menu caption; empty when the command has no main menu item
    QString keys;     // every key, ", " between them
    QString prompt;
    QString tip;
};

// The table as the user sees it.
const std::vector<Command>& Commands()
{
    // The ids are plain numbers, not the constants, so a constant given another value is noticed.
    // An empty caption means the caption is not checked, but empty keys, prompts and tips are
    // checked and must be empty in the program too. The part of a caption after the tab is the key
    // Qt shows at the right of the menu item.
    static const std::vector<Command> commands = {
        {57601, "Select &Originals...\tCtrl+O", "Ctrl+O", "Select the folder where your Originals are located", "Select Originals"},
        {32771, "&Processing Options...\tCtrl+P", "Ctrl+P", "Set picture processing options", "Processing Options"},
        {57604, "&Crop/Save Picture...\tF8", "F8", "Save the cropped area or the entire picture", "Crop/Save Picture"},
        {32803, "&Resize All...\tShift+F8", "Shift+F8", "Resize all the pictures in the Originals folder", "Resize All"},
        {57616, "Recent File", "", "Use this folder for your Originals", ""},
        {57665, "E&xit", "", "Quit the application; Exit Vellumo", "Exit"},
        {32798, "&True Size\tF11", "F11", "Display picture true size", "True Size"},
        {32799, "&Size to Fit\tShift+F11", "Shift+F11", "Display the picture sized to fit", "Size to Fit"},
        {32773, "Rotate &Left\tCtrl+L", "Ctrl+L", "Rotate picture counter-clockwise 90 degrees", "Rotate Left"},
        {32774, "Rotate Ri&ght\tCtrl+R", "Ctrl+R", "Rotate picture clockwise 90 degrees", "Rotate Right"},
        {32821, "&Adjust Rotation...\tCtrl+A", "Ctrl+A", "Slightly rotate the picture to level it", "Adjust Rotation"},
        {32823, "Flip &Horizontal", "", "Flip picture horizontally - mirror image", "Flip Horizontal"},
        {32776, "Flip &Vertical", "", "Flip picture vertically", "Flip Vertical"},
        {32777, "&Next Picture\tF4", "F4", "View the next picture in the current folder", "Next Picture"},
        {32778, "Pre&vious Picture\tF3", "F3", "View the previous picture in the current folder", "Previous Picture"},
        {32779, "View &Originals", "", "View pictures in the Originals folder", ""},
        {32782, "View &Processed", "", "View pictures in the Processed folder", "View Processed"},
        {57667, "&Help Topics\tF1", "F1, Shift+F1", "List Help topics", "Help Topics"},
        {57664, "&About Vellumo...", "", "Display program information, version number and copyright", "About"},
        {57680, "", "F6", "Switch to the next window pane", "Next Pane"},
        {57681, "", "Shift+F6", "Switch back to the previous window pane", "Previous Pane"},
        {32812, "", "F5", "", ""},
    };
    return commands;
}

QStringList MenuCaptions(const QMenu* pMenu)
{
    QStringList captions;
    // Hidden items are skipped because the user does not see them. This keeps the unused recent
    // entries out of the File menu's list.
    for (const QAction* pAction : pMenu->actions())
        if (pAction->isVisible())
            captions << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    return captions;
}

}  // namespace

TEST_F(ShellTest, MainMenuHasTheCaptionsInOrder)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    const QList<QAction*> bar = Frame()->menuBar()->actions();
    // An ASSERT, because the lines below index the list and must not run past its end.
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), "&File");
    EXPECT_EQ(bar[1]->text(), "&Edit");
    EXPECT_EQ(bar[2]->text(), "&View");
    EXPECT_EQ(bar[3]->text(), "&Help");
    // The menus stand in the order of the menu bar: 0 is File, 1 Edit, 2 View and 3 Help.
    const std::vector<QMenu*>& menus = Frame()->GetMenus();
    // No folder has been picked yet, so the recent list shows as its one placeholder between two
    // separators.
    EXPECT_EQ(MenuCaptions(menus[0]), (QStringList{"Select &Originals...\tCtrl+O", "&Processing Options...\tCtrl+P", "-",
                                                   "&Crop/Save Picture...\tF8", "&Resize All...\tShift+F8", "-",
                                                   "Recent File", "-", "E&xit"}));
    EXPECT_EQ(MenuCaptions(menus[1]), (QStringList{"&True Size\tF11", "&Size to Fit\tShift+F11", "-",
                                                   "Rotate &Left\tCtrl+L", "Rotate Ri&ght\tCtrl+R",
                                                   "&Adjust Rotation...\tCtrl+A", "-", "Flip &Horizontal", "Flip &Vertical"}));
    EXPECT_EQ(MenuCaptions(menus[2]), (QStringList{"&Next Picture\tF4", "Pre&vious Picture\tF3", "-", "View &Originals",
                                                   "View &Processed"}));
    EXPECT_EQ(MenuCaptions(menus[3]), (QStringList{"&Help Topics\tF1", "-", "&About Vellumo..."}));
}

TEST_F(ShellTest, CheckableMenuItemsShowACheckMarkNotTheirIcon)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    QMenu* pEdit = Frame()->GetMenus()[1];
    QCursor::setPos(0, 0);  // no item under the mouse, so none is highlighted
    // popup returns at once, where exec would wait for the user to leave the menu.
    pEdit->popup(Frame()->geometry().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pEdit));
    // The picture is taken while the menu is open, and the pixels are counted from it after the
    // menu has closed.
    const QImage shot = pEdit->grab().toImage();
    pEdit->close();
    // The tool bar's icons are coloured; a check mark and the texts are not.
    const auto colouredPixels = [&](int nID) {
        // The item's rectangle is in the menu's own coordinates, which serve here as the pixel
        // coordinates of the grabbed picture.
        const QRect row = pEdit->actionGeometry(Frame()->CommandAction(nID));
        int nColoured = 0;
        // Each comparison adds 1 or 0. Saturation runs from 0 to 255: a grey such as (128, 128,
        // 128) has 0 and is not counted, while a pure red has 255 and is. The limit of 100 leaves
        // room for a faint tint at the edges of the text.
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                nColoured += QColor(shot.pixel(x, y)).hsvSaturation() > 100;
        return nColoured;
    };
    EXPECT_EQ(colouredPixels(ID_EDIT_TRUE_SIZE), 0);
    EXPECT_EQ(colouredPixels(ID_EDIT_SIZE_TO_FIT), 0);
    // This is also the control for the two zeros above: a blank picture or a wrong rectangle would
    // give 0 here as well.
    EXPECT_GT(colouredPixels(ID_EDIT_ROTATE_LEFT), 0) << "the other items keep their icons";
    // The item must be checked, or its row would have no check mark and the count of 0 would say
    // little.
    EXPECT_TRUE(Frame()->CommandAction(ID_EDIT_SIZE_TO_FIT)->isChecked());
}

TEST_F(ShellTest, EveryCommandHasItsKeysPromptAndToolTip)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    for (const Command& command : Commands()) {
        // Adds the id to the message of any failure in this round, as the comparisons alone do not
        // name the command.
        SCOPED_TRACE(command.nID);
        QAction* pAction = Frame()->CommandAction(command.nID);
        // A command without a main menu item may still have a text of its own, so its text is left
        // unchecked.
        if (!command.caption.isEmpty()) {
            EXPECT_EQ(pAction->text(), command.caption);
        }
        // The keys are joined in the order the action holds them, so the order counts too: Help
        // Topics must give F1 before Shift+F1. toString uses Qt's portable form, which does not
        // change with the user's language.
        QStringList keys;
        for (const QKeySequence& key : pAction->shortcuts())
            keys << key.toString();
        EXPECT_EQ(keys.join(", "), command.keys);
        EXPECT_EQ(pAction->statusTip(), command.prompt);
        // The tip is looked up by id, not read from the action, so this covers the commands that
        // have no tool bar button.
        EXPECT_EQ(PromptToolTip(command.nID), command.tip);
        // Every key is live on the window, whether or not its command sits in a menu.
        if (!command.keys.isEmpty()) {
            // A QAction's key works only through a widget the action was added to. F5, F6 and
            // Shift+F6 have no main menu item to do that for them, so the window itself must hold
            // the action.
            EXPECT_TRUE(Frame()->actions().contains(pAction));
        }
    }
}

TEST_F(ShellTest, ToolBarButtonsInOrderWithTipsAndTheDropDown)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    QStringList shown;
    for (QAction* pAction : Frame()->GetToolBar()->actions()) {
        if (pAction->isSeparator()) {
            shown << "|";
            continue;
        }
        QWidget* pWidget = Frame()->GetToolBar()->widgetForAction(pAction);
        // The crop shape list is the one widget here that is not a button, so it gives only its
        // tip and skips the checks of icon and size.
        if (pWidget == static_cast<QWidget*>(Frame()->GetCropShapeList())) {
            shown << pWidget->toolTip();
            continue;
        }
        auto* pButton = qobject_cast<QToolButton*>(pWidget);
        // Ends the test on any other kind of widget, before the null pointer is used.
        ASSERT_NE(pButton, nullptr);
        EXPECT_FALSE(pButton->icon().isNull());
        EXPECT_EQ(pButton->iconSize(), QSize(32, 32));
        shown << pButton->toolTip();
    }
    // The order is the tool bar's own and differs from the menus: Rotate Right stands before
    // Rotate Left here, and Flip Vertical before Flip Horizontal.
    EXPECT_EQ(shown, (QStringList{"Select Originals", "Processing Options", "|", "Next Picture", "Previous Picture", "|",
                                  "True Size", "Size to Fit", "|", "Crop/Save Picture", "Crop Shape", "|", "Rotate Right",
                                  "Rotate Left", "Adjust Rotation", "Flip Vertical", "Flip Horizontal", "|",
                                  "Resize All", "View Processed", "|", "Help Topics"}));

    QToolButton* pDropDown = Frame()->GetViewProcessedButton();
    // In this mode a click on the button runs its own command, and only the arrow beside it opens
    // the menu.
    EXPECT_EQ(pDropDown->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_NE(pDropDown->menu(), nullptr);
    const QList<QAction*> items = pDropDown->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "View Processed");
    // Bold marks the item that bears the same name as the button.
    EXPECT_TRUE(items[0]->font().bold());
    EXPECT_EQ(items[1]->text(), "View Originals");
    EXPECT_FALSE(items[1]->font().bold());
}

// Reads the menu tables directly, so no window is started.
TEST_F(ShellTest, ContextMenuTablesHoldTheirItems)
{
    const auto captions = [](int nMenuId) {
        QStringList result;
        // An item with an id gives the id and its caption. An item without one is a separator if
        // it has no submenu, and otherwise the head of a submenu. So id 32829 gives "32829 Next
        // Picture", and the crop shapes give "> Crop Shape" without their own items.
        for (const MenuItem& item : ContextMenu(nMenuId).items)
            result << (item.nID              ? QStringLiteral("%1 %2").arg(item.nID).arg(item.strCaption)
                       : item.submenu.empty() ? QStringLiteral("-")
                                              : QStringLiteral("> %1").arg(item.strCaption));
        return result;
    };
    EXPECT_EQ(captions(IDR_TREE_MENU),
              (QStringList{"32809 Select Originals...", "32812 Refresh List\tF5", "32811 Processing Options..."}));
    // Next and Previous Picture have ids here (32829 and 32830) other than in the main menu (32777
    // and 32778), while Crop/Save and the rotations share theirs.
    EXPECT_EQ(captions(IDR_PICTURE_MENU),
              (QStringList{"32828 Restore", "57604 Crop/Save Picture...", "-", "32831 Crop Size...", "> Crop Shape",
                           "32841 Level by a Line", "32842 Crop Away Corners", "-", "32829 Next Picture",
                           "32830 Previous Picture", "-", "32773 Rotate Left", "32774 Rotate Right"}));
    EXPECT_EQ(captions(IDR_VIEW_PROCESSED_MENU), (QStringList{"32782 View Processed", "32779 View Originals"}));
    EXPECT_EQ(ContextMenu(IDR_VIEW_PROCESSED_MENU).strCaption, "View");
}

TEST_F(ShellTest, WindowCaptionStatusPanesAndPrompts)
{
    Start(MakeFolder("Photos", {"a.jpg", "b.jpg"}));
    EXPECT_EQ(Frame()->windowTitle(), "Vellumo Image Reduction");
    Frame()->SendCommand(ID_VIEW_NEXT_PICTURE);
    // The caption stays the same after a step to another picture: it does not name the picture
    // shown.
    EXPECT_EQ(Frame()->windowTitle(), "Vellumo Image Reduction");

    // Found by its object name, so renaming the label in the program breaks this lookup.
    auto* pIdle = Frame()->statusBar()->findChild<QLabel*>("MessagePane");
    ASSERT_NE(pIdle, nullptr);
    EXPECT_EQ(pIdle->text(), "For Help, press F1");
    const QList<QWidget*> panes = {Frame()->GetPane(ID_INDICATOR_CROP), Frame()->GetPane(ID_INDICATOR_POS)};
    // CROP before POS, both at least sixteen average characters wide, and sunken.
    EXPECT_LT(panes[0]->x(), panes[1]->x());
    for (QWidget* pPane : panes) {
        auto* pLabel = qobject_cast<QLabel*>(pPane);
        // Measured in the application's font, so the limit follows the system: an average width of
        // 7 pixels asks for at least 112.
        EXPECT_GE(pLabel->width(), 16 * QFontMetrics(QApplication::font()).averageCharWidth());
        EXPECT_EQ(pLabel->frameShadow(), QFrame::Sunken);
    }
    EXPECT_EQ(Frame()->GetPane(ID_INDICATOR_CROP)->text(), "No Cropping");

    // A prompt replaces the idle text while it shows.
    Frame()->statusBar()->showMessage(Frame()->CommandAction(ID_FILE_CROP_SAVE)->statusTip());
    EXPECT_EQ(Frame()->statusBar()->currentMessage(), "Save the cropped area or the entire picture");
    // QStatusBar hides its ordinary widgets while a temporary message shows and brings them back
    // when it is cleared, so the idle text needs no code of its own to return.
    EXPECT_FALSE(pIdle->isVisible());
    Frame()->statusBar()->clearMessage();
    EXPECT_TRUE(pIdle->isVisible());
}
