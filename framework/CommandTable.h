// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command vocabulary as data: the main menu, the context menus, the tool bar
// and the accelerator table. Captions are stored as shown; "&" marks the mnemonic and the text
// after a tab is the key shown at the right of a menu item.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

enum MenuResourceId : int {
    IDR_TREE_MENU = 137,            // the picture tree's context menu
    IDR_PICTURE_MENU = 147,         // the picture view's context menu
    IDR_VIEW_PROCESSED_MENU = 150,  // drop-down of the View Processed tool bar button
};

struct MenuItem {
    int nID = 0;  // 0: a separator, unless the item opens a submenu
    QString strCaption;
    bool bChecked = false;  // checked as the menu is built
    bool bGrayed = false;   // shown disabled until something enables it
    bool bDefault = false;  // the menu's default item, shown in bold
    std::vector<MenuItem> submenu = {};  // the items of the submenu the item opens
};

struct PopupMenu {
    QString strCaption;
    std::vector<MenuItem> items;
};

// A caption of the tables above as shown: in the user's language.
QString MenuText(const QString& strCaption);

// The crop shapes, Free to Custom, as the picture menu's "Crop Shape" submenu and the tool
// bar's shape list offer them.
const std::vector<MenuItem>& CropShapeItems();

// The main menu: "&File", "&Edit", "&View", "&Help" with their items.
const std::vector<PopupMenu>& MainMenu();
// One of the three context menus (IDR_TREE_MENU, IDR_PICTURE_MENU, IDR_VIEW_PROCESSED_MENU).
const PopupMenu& ContextMenu(int nMenuId);

// A tool bar button (nID 0: a separator) and the name of its picture, which is
// ":/icons/toolbar/<strImage>.svg".
struct ToolBarButton {
    int nID = 0;
    QString strImage;
};
// The main tool bar, left to right.
const std::vector<ToolBarButton>& ToolBarButtons();
QString ToolBarIconPath(const QString& strImage);

struct Accelerator {
    QKeySequence key;
    int nID = 0;
};
// Every key of the main window and the command it sends.
const std::vector<Accelerator>& Accelerators();
// The keys of one command, in table order (F1 and Shift+F1 both give Help Topics).
QList<QKeySequence> AcceleratorKeys(int nID);

// Whether a command shows a check mark: only the two display modes do.
bool IsCheckableCommand(int nID);
