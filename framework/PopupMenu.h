// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Context menus built from the command table.
class CView;
class QMenu;
class QWidget;
struct PopupMenu;

// A menu with the popup's items, owned by pParent. Choosing an item runs its command as the
// user's, along the main window's route from pView (the view the menu belongs to; null: the
// active view). The key texts after a tab are shown but not bound: the main window owns the keys.
QMenu* CreatePopupMenu(const PopupMenu& popup, QWidget* pParent, CView* pView);
