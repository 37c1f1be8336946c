// SPDX-License-Identifier: GPL-3.0-or-later
#include "CmdTarget.h"

// Looks commands up in two separate maps from identifier to function, one to run and one to
// update, so a command may have either alone; registering an identifier again replaces its earlier
// function.
bool CCmdTarget::OnCmdMsg(int nID)
{
    const auto it = m_handlers.find(nID);
    if (it == m_handlers.end())
        return false;
    it->second();
    return true;
}

bool CCmdTarget::OnUpdateCmdMsg(CCmdUI& ui)
{
    const auto update = m_updates.find(ui.m_nID);
    if (update == m_updates.end())
        return false;
    update->second(ui);
    return true;
}

void CCmdTarget::OnCommand(int nID, std::function<void()> handler)
{
    m_handlers[nID] = std::move(handler);
}

void CCmdTarget::OnUpdateCommand(int nID, std::function<void(CCmdUI&)> update)
{
    m_updates[nID] = std::move(update);
}
