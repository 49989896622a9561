#include "editors/DeviceLockTexts.h"

LanguageText LockRequestMessage(LockRequest request)
{
    switch (request) {
    case LockRequest::Unlock:
        return {"解锁成功!", "UnLock Success!"};
    case LockRequest::WrongPassword:
        return {"密码错误,解锁失败!", "Password error,Unlock failed!"};
    case LockRequest::Empty:
        return {"密码错误!", "Password error!"};
    case LockRequest::TooShort:
        return {"密码长度错误!", "Password length error!"};
    case LockRequest::Lock:
        break;
    }
    return {"确定设备锁定?", "Lock Up Device?"};
}

LockCaptions LockCaptionsFor(int locked)
{
    if (locked)
        return {{"解锁设备", "UnLock Up Device"}, {"解锁", "UnLock"}};
    return {{"设备锁定", "Lock Up Device"}, {"加锁", "Lock"}};
}
