#pragma once
// The System window on the connected simulated device, as a person has it in
// front of them: both pages made, the volume limits page shown. The master
// password is the program's setting, here "MASTER".

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "editors/ModeDlg.h"
#include "model/DefaultPassword.h"
#include "model/KTV_Data.h"
#include "platform/core/Profile.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/ComboBoxMessages.h"
#include "res/SystemWindowTemplate.h"
#include "tests/editors/SystemSendsFixture.h"
#include "tests/support/PersonInput.h"
#include "tests/support/TempSettings.h"

class SystemWindowTest : public SystemSendsTest {
protected:
    void SetUp() override
    {
        SystemSendsTest::SetUp();
        m_savedMaster = g_defaultPassword;
        SetProfileKey("Test Key", "Test Program");
        WriteProfileString("Settings", "UnlockPassword", "MASTER");
        settings.Reload();
        LoadDefaultPassword();
    }

    void TearDown() override
    {
        window.reset();
        SetProfileKey(nullptr, nullptr);
        g_defaultPassword = m_savedMaster;
        g_langChinese = 0;
        SystemSendsTest::TearDown();
    }

    void Open(bool chinese = false)
    {
        g_langChinese = chinese ? 1 : 0;
        window = std::make_unique<CModeDlg>(*data, sends);
        ASSERT_TRUE(window->Create(IDD_SYSTEM_WINDOW));
        window->ShowWindow(SW_SHOW);
        person::LetEventsRun();
    }

    CSystemDlg& Volume() { return window->VolumePage(); }
    CCurSYSDlg& Settings() { return window->SettingsPage(); }

    // A control's notification to its page, as the control sends it.
    static void Notify(CWnd& page, int id, WORD code = BN_CLICKED)
    {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->GetSafeHwnd()));
        person::LetEventsRun();
    }

    // The texts of the boxes shown since `from` boxes had been.
    std::vector<std::string> BoxesSince(size_t from) const
    {
        std::vector<std::string> texts;
        const std::vector<CString> all = boxes.Texts();
        for (size_t i = from; i < all.size(); ++i)
            texts.emplace_back(all[i].c_str());
        return texts;
    }

    // The window's close box.
    void Close()
    {
        window->SendMessage(WM_CLOSE);
        person::LetEventsRun();
    }

    // Clicks the field, takes its text and types text, then Tab commits it.
    static void TypeInto(CWnd& field, const char* text)
    {
        person::ClickOn(field);
        person::SelectTheText();
        person::Type(text);
        person::Press(Qt::Key_Tab);
    }

    TempSettings settings;
    std::unique_ptr<CModeDlg> window;

private:
    CString m_savedMaster;
};
