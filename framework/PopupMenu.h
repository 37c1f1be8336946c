#pragma once
// Context menus built from the command table.
#include <functional>

class QMenu;
class QWidget;
struct PopupMenu;

// A menu with the popup's items, owned by pParent; choosing an item calls onCommand with its
// identifier. The key texts after a tab are shown but not bound: the main window owns the keys.
QMenu* CreatePopupMenu(const PopupMenu& popup, QWidget* pParent, std::function<void(int)> onCommand);
