#include "editors/DeviceLockRules.h"

#include <algorithm>
#include <cstring>

#include "link/ReplyState.h"
#include "model/DefaultPassword.h"
#include "model/DeviceImage.h"
#include "model/LinkState.h"
#include "model/SharedStrings.h"

LockRequest CheckLockRequest(const CString& text)
{
    CSingleLock lock(&g_linkLock, TRUE);
    if (g_deviceLocked) {
        if (text.GetLength() == 0)
            return LockRequest::WrongPassword;
        return text == g_lockPassword || text == g_defaultPassword ? LockRequest::Unlock : LockRequest::WrongPassword;
    }
    if (text.GetLength() == 0)
        return LockRequest::Empty;
    return text.GetLength() < kLockPasswordLength ? LockRequest::TooShort : LockRequest::Lock;
}

void ToggleLock(const CString& text)
{
    CSingleLock lock(&g_linkLock, TRUE);
    g_lockPassword = text;
    g_deviceLocked = g_deviceLocked ? 0 : 1;
    g_deviceLock.fill(0);
    g_deviceLock[0] = static_cast<BYTE>(g_deviceLocked.load());
    // The edit takes six characters; never write past the record.
    const size_t n = std::min<size_t>(static_cast<size_t>(text.GetLength()), kLockPasswordLength);
    std::memcpy(g_deviceLock.data() + 1, text.c_str(), n);
}

LockState CurrentLockState()
{
    CSingleLock lock(&g_linkLock, TRUE);
    return {g_deviceLocked.load(), g_lockPassword, g_deviceLock};
}

void RestoreLockState(const LockState& state)
{
    CSingleLock lock(&g_linkLock, TRUE);
    g_deviceLocked = state.locked;
    g_lockPassword = state.password;
    g_deviceLock = state.record;
}
