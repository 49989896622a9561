// The system settings page's texts in both languages. Where the page has
// only a Chinese text the English one is the template's.

#include "editors/CurSYSDlg.h"
#include "editors/DeviceLockTexts.h"
#include "model/LanguageText.h"
#include "model/LinkState.h"
#include "link/ReplyState.h"

namespace {

struct IdText {
    int id;
    LanguageText text;
};

constexpr IdText kCaptionTexts[] = {
    {IDC_SYS_BACKLIGHT_LABEL, {"背景灯", "Backlight"}},
    {IDC_SYS_PASSWORD_LABEL, {"密码(6个字符):", "Password(6 characters):"}},
    {5600, {"限幅电平", "DBu:"}},
    {5601, {"响应时间", "At.Time:"}},
    {5602, {"释放时间", "Re.Time:"}},
    {2271, {"前左", "FrontLeft"}},
    {2272, {"前右", "FrontRight"}},
    {2273, {"后左", "RearLeft"}},
    {2274, {"后右", "RearRight"}},
    {2275, {"超低", "Sub"}},
};

constexpr LanguageText kInfoGroup{"信息", "Information"};
constexpr LanguageText kLimiterGroup{"通道限幅器设置", "Channel Limiter Seting"};
constexpr LanguageText kUpdate{"更新", "Update"};
constexpr LanguageText kTitle{"限幅器", "Limiter"};
constexpr LanguageText kBacklightItems[] = {{"常亮", "Keep On"}, {"25秒", "25s"}};

}  // namespace

void CCurSYSDlg::SetLanguageTexts()
{
    for (const IdText& entry : kCaptionTexts)
        Caption(entry.id)->SetWindowText(entry.text.Pick());
    Group(IDC_SYS_INFO_GROUP)->SetText(kInfoGroup.Pick());
    Group(5610)->SetText(kLimiterGroup.Pick());
    m_backlight.ResetContent();
    for (const LanguageText& item : kBacklightItems)
        m_backlight.AddString(item.Pick());
    SetDlgItemText(IDC_SYS_INFO_UPDATE, kUpdate.Pick());
    RefreshLockTexts();
    SetWindowText(kTitle.Pick());
}

void CCurSYSDlg::RefreshLockTexts()
{
    const LockCaptions captions = LockCaptionsFor(g_deviceLocked);
    Group(IDC_SYS_LOCK_GROUP)->SetText(captions.group.Pick());
    SetDlgItemText(IDC_SYS_LOCK, captions.button.Pick());
    m_password.SetWindowText("");
}
