// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupMenu.h"

#include "CommandTable.h"
#include "MainWnd.h"

#include <QMenu>

// Turns a popup description into a QMenu, calling itself for nested submenus with the outer menu
// as parent, so that deleting the outer menu deletes them too. The main window is looked up when
// an item is chosen, and without one the choice does nothing.
QMenu* CreatePopupMenu(const PopupMenu& popup, QWidget* pParent, CView* pView)
{
    auto* pMenu = new QMenu(MenuText(popup.strCaption), pParent);
    for (const MenuItem& item : popup.items) {
        // Tested before the identifier, so an item with a submenu is not taken for a separator
        // when its nID is 0.
        if (!item.submenu.empty()) {
            pMenu->addMenu(CreatePopupMenu({item.strCaption, item.submenu}, pMenu, pView));
            continue;
        }
        if (item.nID == 0) {
            pMenu->addSeparator();
            continue;
        }
        QAction* pAction = pMenu->addAction(MenuText(item.strCaption));
        pAction->setData(item.nID);
        if (item.bDefault) {
            // Bold whether or not the style marks a default item itself.
            pMenu->setDefaultAction(pAction);
            QFont bold = pAction->font();
            bold.setBold(true);
            pAction->setFont(bold);
        }
        QObject::connect(pAction, &QAction::triggered, pMenu, [pView, nID = item.nID] {
            if (CCommandSink* pMainWnd = AfxGetMainWnd())
                pMainWnd->RunUserCommand(nID, pView);
        });
    }
    return pMenu;
}
