#include "editors/DeviceLockButton.h"

#include "editors/DeviceLockRules.h"
#include "editors/DeviceLockTexts.h"
#include "editors/SystemEditFlags.h"
#include "editors/SystemSettingSends.h"
#include "platform/core/MessageBoxHook.h"

namespace {

int Show(const LanguageText& text, UINT type = MB_OK)
{
    return CoreMessageBox(text.Pick(), type);
}

// Clears the edit flag for the run; the flag as it was comes back with Keep.
class LockFlag {
public:
    LockFlag() : m_before(g_systemEditFlags[EDIT_LOCK_PASSWORD]) { g_systemEditFlags[EDIT_LOCK_PASSWORD] = 0; }
    LockEditAfter Keep(LockEditAfter after) const
    {
        g_systemEditFlags[EDIT_LOCK_PASSWORD] = m_before;
        return after;
    }

private:
    int m_before;
};

LockEditAfter Toggle(const CString& text, CSystemItemSends& sends, const LockFlag& flag)
{
    if (!ApplyLockToggle(text, sends))
        return flag.Keep(LockEditAfter::NotSent);
    return LockEditAfter::RefreshTexts;
}

// A refused password: its message, then what the edit does.
LockEditAfter Refuse(LockRequest request, const LanguageText& message)
{
    Show(message);
    return request == LockRequest::TooShort ? LockEditAfter::Focus : LockEditAfter::EmptyAndFocus;
}

}  // namespace

LockEditAfter RunLockButton(const CString& text, CSystemItemSends& sends)
{
    const LockFlag flag;
    const LockRequest request = CheckLockRequest(text);
    const LanguageText message = LockRequestMessage(request);
    switch (request) {
    case LockRequest::Unlock: {
        const LockEditAfter after = Toggle(text, sends, flag);
        if (after == LockEditAfter::RefreshTexts)
            Show(message);
        return after;
    }
    case LockRequest::Lock:
        if (Show(message, MB_OKCANCEL) == IDOK)
            return Toggle(text, sends, flag);
        return LockEditAfter::EmptyAndFocus;
    default:
        return Refuse(request, message);
    }
}

LockEditAfter RunLockOnClose(const CString& text, CSystemItemSends& sends)
{
    const LockFlag flag;
    const LockRequest request = CheckLockRequest(text);
    switch (request) {
    case LockRequest::Unlock:
        return Toggle(text, sends, flag);
    case LockRequest::WrongPassword:
        return flag.Keep(Refuse(request, LockRequestMessage(request)));
    default:
        break;
    }
    if (Show({"是否锁定设备?", "Whether or not to lock the device?"}, MB_YESNO) != IDYES)
        return LockEditAfter::EmptyAndFocus;
    if (request == LockRequest::Empty)
        return flag.Keep(Refuse(request, {"密码不能为空!", "Password can't be empty!"}));
    if (request == LockRequest::TooShort)
        return flag.Keep(Refuse(request, LockRequestMessage(request)));
    return Toggle(text, sends, flag);
}
