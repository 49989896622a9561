#pragma once
// A menu as a frame holds it: the menu resource it was loaded from. The
// window layer shows no menu bars; the program removes its menu at start,
// and the accelerators stay.

#include "platform/core/RuntimeClass.h"
#include "platform/core/WinTypes.h"

class CMenu : public CObject {
public:
    explicit CMenu(UINT nIDResource = 0) : m_nIDResource(nIDResource) {}
    BOOL LoadMenu(UINT nIDResource)
    {
        m_nIDResource = nIDResource;
        return TRUE;
    }
    UINT GetResourceId() const { return m_nIDResource; }

private:
    UINT m_nIDResource;
};
