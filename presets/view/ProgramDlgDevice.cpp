// The commands on what the device stores: programs and effect groups stored
// under a name, recalled and deleted, and the device's default setup. The
// host's copies of the names change first; the view's link methods send.

#include <cstring>

#include "app/RT6600View.h"
#include "model/NameFields.h"
#include "model/SessionFlags.h"
#include "model/SystemItems.h"
#include "presets/view/ProgramDlg.h"
#include "res/ProgramDlgIds.h"

namespace {

constexpr int kDefaultNamePreset = 10;

}  // namespace

std::optional<CString> CProgramDlg::TakeNewName(CChEnEdit& edit, BYTE (&field)[kNameFieldSize], int index,
                                                int isPreset, const NameRefusals& refusals)
{
    CString text;
    edit.GetWindowText(text);
    if (text.IsEmpty()) {
        Say(refusals.empty[0], refusals.empty[1]);
        return std::nullopt;
    }
    if (IsBlankText(text)) {
        RefuseAndClear(edit, refusals.blank);
        return std::nullopt;
    }
    // A copy that fits ends in the terminator; one too long for the field
    // leaves it as it was, after the length message, and is refused whole.
    field[kNameFieldSize - 1] = 1;
    StringToFieldZ(field, kNameFieldSize, text);
    if (field[kNameFieldSize - 1] != 0)
        return std::nullopt;
    if (IsNameUsed(index, field, isPreset, kProgramNameBytes)) {
        RefuseAndClear(edit, refusals.used);
        return std::nullopt;
    }
    return text;
}

void CProgramDlg::RefuseAndClear(CChEnEdit& edit, const char* const (&message)[2])
{
    Say(message[0], message[1]);
    edit.SetWindowText("");
    edit.SetFocus();
}

void CProgramDlg::OnStoreGroup()
{
    static constexpr NameRefusals kRefusals{{"组名不能为空!", "The name can not be empty!"},
                                            {"组名不能全为空格!", "The name can not be all spaces!"},
                                            {"已有相同的组名称!", "Have been the same name!"}};
    const std::optional<CString> name = TakeNewName(m_groupNameEdit, m_groupField, m_group - 1, 1, kRefusals);
    if (!name)
        return;
    m_groupName = *name;
    std::memcpy(StoredPreset(m_group)->presetName, m_groupField, kNameFieldSize);
    m_groupList.SetItemText(m_group - 1, 1, m_groupName);
    std::memcpy(g_liveImage.presetName, m_groupField, kNameFieldSize);
    m_view.ShowDeviceName();
    m_view.SendProgram(m_group, 1);
}

void CProgramDlg::OnRecallGroup()
{
    if (!g_deviceOnline)
        return;
    std::memcpy(g_liveImage.presetName, StoredPreset(m_group)->presetName, kNameFieldSize);
    m_view.ReadPreset(m_group);
}

void CProgramDlg::OnDeleteGroup()
{
    if (!AskOkCancel("是否删除本组数据?", "Are you delete this Data?") || !g_deviceOnline)
        return;
    std::memset(StoredPreset(m_group)->presetName, 0, kNameFieldSize);
    m_groupList.SetItemText(m_group - 1, 1, "");
    m_groupNameEdit.SetWindowText("");
    m_view.SendCommand(SYS_PRESET_NAME, m_group);
}

void CProgramDlg::OnStoreEffect()
{
    static constexpr NameRefusals kRefusals{
        {"效果名不能为空!", "The effect of name can not be empty!"},
        {"效果名不能全为空格!", "The effect of name can not be all spaces!"},
        {"已有相同的效果名称!", "Have been the same effect as name!"}};
    const int row = m_effect - kFirstEffectGroup;
    const std::optional<CString> name = TakeNewName(m_effectNameEdit, m_effectField, row, 0, kRefusals);
    if (!name)
        return;
    m_effectName = *name;
    std::memcpy(StoredEffectGroup(m_effect)->name, m_effectField, kNameFieldSize);
    m_effectList.SetItemText(row, 1, m_effectName);
    std::memcpy(g_liveImage.effectName, m_effectField, kNameFieldSize);
    m_view.SaveToDevicePreset(m_effect, 1);
}

void CProgramDlg::OnDeleteEffect()
{
    if (!g_deviceOnline || !AskOkCancel("是否删除本组效果?", "Are you delete this effect?"))
        return;
    std::memset(StoredEffectGroup(m_effect)->name, 0, kNameFieldSize);
    m_effectList.SetItemText(m_effect - kFirstEffectGroup, 1, "");
    m_effectNameEdit.SetWindowText("");
    m_effectNameEdit.SetFocus();
    m_view.SendCommand(SYS_EFFECT_NAME, m_effect);
}

void CProgramDlg::OnSetDefault()
{
    UpdateData(TRUE);
    const bool selected = m_defaultChoice == DEFAULT_SELECTED;
    g_firmwareIdentity[0] = static_cast<BYTE>(selected ? m_effect : 0);
    g_firmwareIdentity[1] = static_cast<BYTE>(selected ? m_group : 0);
    StringToFieldZ(StoredPreset(kDefaultNamePreset)->presetName, kNameFieldSize, "Default");
    // Without a link nothing is sent, and no success is claimed.
    if (!m_view.IsConnected()) {
        m_view.ShowLinkFailure();
        return;
    }
    m_view.SendCommand(SYS_DEFAULT, 0);
    Say("默认设置成功!", "Default Setup Success!");
}

void CProgramDlg::OnRecallMode()
{
    SetDlgItemText(IDC_PROGRAM_RECALL_GROUP, g_langChinese ? "调用" : "UpLoad");
    m_groupNameEdit.SetReadOnly(TRUE);
}

void CProgramDlg::OnStoreMode()
{
    SetDlgItemText(IDC_PROGRAM_RECALL_GROUP, g_langChinese ? "保存" : "Save");
    m_groupNameEdit.SetReadOnly(m_group == kProgramGroupCount);
    m_groupNameEdit.SetFocus();
}
