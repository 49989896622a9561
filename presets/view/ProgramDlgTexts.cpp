// The dialog's Chinese texts (the template holds the English ones) and the
// text of the radio that names the selected effect and program.

#include "model/SessionFlags.h"
#include "presets/view/ProgramDlg.h"
#include "res/ProgramDlgIds.h"

namespace {

struct ControlText {
    int id;
    const char* chinese;
};

// Buttons and radios, whose window text is what they show.
constexpr ControlText kWindowTexts[] = {
    {IDC_PROGRAM_STORE_GROUP, "存储"},
    {IDC_PROGRAM_RECALL_GROUP, "调用"},
    {IDC_PROGRAM_DELETE_GROUP, "删除"},
    {IDC_PROGRAM_RECALL_ALL_PC, "从电脑调用所有组数据"},
    {IDC_PROGRAM_RECALL_ONE_PC, "从电脑调用单组数据"},
    {IDC_PROGRAM_STORE_ALL_PC, "存储所有组数据到电脑"},
    {IDC_PROGRAM_STORE_ONE_PC, "存储单组数据到电脑"},
    {IDC_PROGRAM_RECALL_PC, "调用"},
    {IDC_PROGRAM_STORE_PC, "存储"},
    {IDC_PROGRAM_STORE_EFFECT, "存储"},
    {IDC_PROGRAM_RECALL_EFFECT, "调用"},
    {IDC_PROGRAM_DELETE_EFFECT, "删除"},
    {IDC_PROGRAM_RECALL_ALL_EFFECTS_PC, "从电脑调用所有组效果数据"},
    {IDC_PROGRAM_RECALL_EFFECT_PC, "从电脑调用一组效果数据"},
    {IDC_PROGRAM_STORE_ALL_EFFECTS_PC, "存储所有组效果数据到电脑"},
    {IDC_PROGRAM_STORE_EFFECT_PC, "存储一组效果数据到电脑"},
    {IDC_PROGRAM_DEFAULT_CURRENT, "存储当前效果和场景到默认"},
    {IDC_PROGRAM_DEFAULT_SELECTED, "存储选择的效果和场景到默认"},
    {IDC_PROGRAM_SET_DEFAULT, "设置"},
    {IDC_PROGRAM_RECALL_MODE, "从设备调用单组组数据"},
    {IDC_PROGRAM_STORE_MODE, "存储单组数据到设备"},
};

}  // namespace

void CProgramDlg::ApplyChineseTexts()
{
    m_deviceFrame.SetText("设备程序");
    m_pcFrame.SetText("电脑程序");
    m_defaultFrame.SetText("默认设置");
    m_idLabel.SetText("组号：");
    m_nameLabel.SetText("组名：");
    m_effectLabel.SetText("效果数据");
    for (const ControlText& text : kWindowTexts)
        SetDlgItemText(text.id, text.chinese);
}

void CProgramDlg::UpdateDefaultSelectedText()
{
    const int effect = m_effect - (kFirstEffectGroup - 1);
    const CString text = g_langChinese
                             ? CString::Formatted("存储选择的效果 %d 和场景 %d 到默认", effect, m_group)
                             : CString::Formatted("Store Selected Effect %d&&Scene %d to Default", effect, m_group);
    SetDlgItemText(IDC_PROGRAM_DEFAULT_SELECTED, text);
}
