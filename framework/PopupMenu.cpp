#include "PopupMenu.h"

#include "CommandTable.h"

#include <QMenu>

QMenu* CreatePopupMenu(const PopupMenu& popup, QWidget* pParent, std::function<void(int)> onCommand)
{
    auto* pMenu = new QMenu(popup.strCaption, pParent);
    for (const MenuItem& item : popup.items) {
        if (item.nID == 0) {
            pMenu->addSeparator();
            continue;
        }
        QAction* pAction = pMenu->addAction(item.strCaption);
        pAction->setData(item.nID);
        QObject::connect(pAction, &QAction::triggered, pMenu, [onCommand, nID = item.nID] { onCommand(nID); });
    }
    return pMenu;
}
