/*
 * Remembers which control of the owner had the focus and restores it after modal work.
 */
#include "platform/ui/OwnerReturn.h"

#include "platform/ui/WindowFrame.h"
#include "platform/ui/Wnd.h"

OwnerReturn::OwnerReturn(HWND owner) : m_owner(owner)
{
    const HWND focus = GetFocus();
    if (owner && focus && TopLevelOf(focus) == owner)
        m_focus = focus;
}

void OwnerReturn::GiveBack() const
{
    if (!IsWindowVisible(m_owner))
        return;
    // Activation comes first, as it can move the focus itself.
    SetForegroundWindow(m_owner);
    if (IsWindowVisible(m_focus) && IsWindowEnabled(m_focus))
        SetFocus(m_focus);
}
