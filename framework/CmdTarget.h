// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command targets: objects on the command route (active view, document, main frame,
// application) that handle commands by identifier and say whether each is enabled or checked.
#include <functional>
#include <map>

// What an update handler sets for one command's menu items and tool bar buttons.
struct CCmdUI {
    int m_nID = 0;
    bool m_bEnabled = true;
    bool m_bChecked = false;

    void Enable(bool bOn = true) { m_bEnabled = bOn; }
    void SetCheck(bool bCheck = true) { m_bChecked = bCheck; }
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Runs this target's handler for nID; false when it has none.
    virtual bool OnCmdMsg(int nID);
    // Runs this target's update handler for the command of ui; false when it has none (the
    // route then asks the next target, and a command no update handler claims is enabled
    // exactly when some target on the route handles it).
    virtual bool OnUpdateCmdMsg(CCmdUI& ui);
    bool HandlesCommand(int nID) const { return m_handlers.count(nID) > 0; }

protected:
    // The message map: a handler per command, and optionally an update handler.
    void OnCommand(int nID, std::function<void()> handler);
    void OnUpdateCommand(int nID, std::function<void(CCmdUI&)> update);

private:
    std::map<int, std::function<void()>> m_handlers;
    std::map<int, std::function<void(CCmdUI&)>> m_updates;
};
