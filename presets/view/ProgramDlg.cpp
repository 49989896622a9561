#include "presets/view/ProgramDlg.h"

#include <string>

#include "app/RT6600View.h"
#include "app/SharedDrawingObjects.h"
#include "link/view/LinkWindows.h"
#include "model/NameFields.h"
#include "model/SessionFlags.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/WindowMessages.h"
#include "res/ProgramDlgIds.h"

BEGIN_MESSAGE_MAP(CProgramDlg, CLinkDialog)
    ON_BN_CLICKED(IDC_PROGRAM_STORE_GROUP, OnStoreGroup)
    ON_BN_CLICKED(IDC_PROGRAM_RECALL_GROUP, OnRecallGroup)
    ON_BN_CLICKED(IDC_PROGRAM_DELETE_GROUP, OnDeleteGroup)
    ON_BN_CLICKED(IDC_PROGRAM_STORE_EFFECT, OnStoreEffect)
    ON_BN_CLICKED(IDC_PROGRAM_DELETE_EFFECT, OnDeleteEffect)
    ON_BN_CLICKED(IDC_PROGRAM_RECALL_PC, OnRecallFromPc)
    ON_BN_CLICKED(IDC_PROGRAM_STORE_PC, OnStoreToPc)
    ON_BN_CLICKED(IDC_PROGRAM_SET_DEFAULT, OnSetDefault)
    ON_BN_CLICKED(IDC_PROGRAM_RECALL_MODE, OnRecallMode)
    ON_BN_CLICKED(IDC_PROGRAM_STORE_MODE, OnStoreMode)
    ON_NOTIFY(NM_CLICK, IDC_PROGRAM_GROUP_LIST, OnGroupClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_PROGRAM_GROUP_LIST, OnGroupKey)
    ON_NOTIFY(NM_CLICK, IDC_PROGRAM_EFFECT_LIST, OnEffectClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_PROGRAM_EFFECT_LIST, OnEffectKey)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kListBackground = RGB(247, 247, 255);
constexpr COLORREF kListText = RGB(0, 0, 255);
// The window shows the program and computer frames only.
constexpr int kWindowWidth = 505;
constexpr int kWindowHeight = 348;

constexpr int kRadioIds[] = {
    IDC_PROGRAM_RECALL_ALL_EFFECTS_PC, IDC_PROGRAM_RECALL_ALL_PC,   IDC_PROGRAM_RECALL_EFFECT_PC,
    IDC_PROGRAM_RECALL_ONE_PC,         IDC_PROGRAM_STORE_ALL_EFFECTS_PC, IDC_PROGRAM_STORE_ALL_PC,
    IDC_PROGRAM_STORE_EFFECT_PC,       IDC_PROGRAM_STORE_ONE_PC,    IDC_PROGRAM_DEFAULT_CURRENT,
    IDC_PROGRAM_DEFAULT_SELECTED,      IDC_PROGRAM_RECALL_MODE,     IDC_PROGRAM_STORE_MODE,
};
static_assert(std::size(kRadioIds) == 12);

constexpr int kPushButtonIds[] = {
    IDC_PROGRAM_STORE_GROUP,  IDC_PROGRAM_RECALL_GROUP,  IDC_PROGRAM_DELETE_GROUP,
    IDC_PROGRAM_RECALL_PC,    IDC_PROGRAM_STORE_PC,      IDC_PROGRAM_STORE_EFFECT,
    IDC_PROGRAM_RECALL_EFFECT, IDC_PROGRAM_DELETE_EFFECT, IDC_PROGRAM_SET_DEFAULT,
};

// What needs a device that has sent its data: decided once, when the dialog opens.
constexpr int kDeviceCommandIds[] = {
    IDC_PROGRAM_STORE_GROUP,  IDC_PROGRAM_RECALL_GROUP,  IDC_PROGRAM_DELETE_GROUP, IDC_PROGRAM_STORE_EFFECT,
    IDC_PROGRAM_RECALL_EFFECT, IDC_PROGRAM_DELETE_EFFECT, IDC_PROGRAM_GROUP_NAME,   IDC_PROGRAM_EFFECT_NAME,
    IDC_PROGRAM_SET_DEFAULT,
};

}  // namespace

CProgramDlg::CProgramDlg(CRT6600View& view) : CLinkDialog(IDD_PROGRAM, &view), m_view(view) {}

void CProgramDlg::DoDataExchange(CDataExchange* pDX)
{
    CLinkDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRAM_DEVICE_FRAME, m_deviceFrame);
    DDX_Control(pDX, IDC_PROGRAM_PC_FRAME, m_pcFrame);
    DDX_Control(pDX, IDC_PROGRAM_DEFAULT_FRAME, m_defaultFrame);
    DDX_Control(pDX, IDC_PROGRAM_ID_LABEL, m_idLabel);
    DDX_Control(pDX, IDC_PROGRAM_GROUP_NUMBER, m_groupNumber);
    DDX_Control(pDX, IDC_PROGRAM_NAME_LABEL, m_nameLabel);
    DDX_Control(pDX, IDC_PROGRAM_EFFECT_LABEL, m_effectLabel);
    DDX_Control(pDX, IDC_PROGRAM_EFFECT_NUMBER, m_effectNumber);
    DDX_Control(pDX, IDC_PROGRAM_GROUP_NAME, m_groupNameEdit);
    DDX_Control(pDX, IDC_PROGRAM_EFFECT_NAME, m_effectNameEdit);
    DDX_Control(pDX, IDC_PROGRAM_GROUP_LIST, m_groupList);
    DDX_Control(pDX, IDC_PROGRAM_EFFECT_LIST, m_effectList);
    for (size_t k = 0; k < m_radios.size(); ++k)
        DDX_Control(pDX, kRadioIds[k], m_radios[k]);
    DDX_Radio(pDX, IDC_PROGRAM_RECALL_ALL_EFFECTS_PC, m_pcRecall);
    DDX_Radio(pDX, IDC_PROGRAM_STORE_ALL_EFFECTS_PC, m_pcStore);
    DDX_Radio(pDX, IDC_PROGRAM_DEFAULT_CURRENT, m_defaultChoice);
}

BOOL CProgramDlg::OnInitDialog()
{
    CLinkDialog::OnInitDialog();
    SetupList(m_groupList, g_langChinese ? "组名" : "Name", kProgramGroupCount);
    SetupList(m_effectList, g_langChinese ? "名称" : "Name", kEffectGroupCount);
    for (CChEnEdit* edit : {&m_groupNameEdit, &m_effectNameEdit}) {
        edit->SetLimitText(kProgramNameBytes);
        edit->SetAllowDBCS(1);
    }
    SetControlFonts();
    if (g_langChinese)
        ApplyChineseTexts();
    EnableDeviceCommands(g_deviceOnline ? TRUE : FALSE);
    UpdateDefaultSelectedText();
    FillGroupNames();
    m_groupList.SetItemState(m_group - 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ShowGroup();
    SetWindowText(g_langChinese ? "程序" : "Program");
    g_programDlg = this;
    SetWindowPos(nullptr, 0, 0, kWindowWidth, kWindowHeight, SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

BOOL CProgramDlg::PreTranslateMessage(MSG* pMsg)
{
    if (ParkEnterOrEscape(pMsg))
        return FALSE;
    return CLinkDialog::PreTranslateMessage(pMsg);
}

void CProgramDlg::SetupList(CListCtrl& list, const char* nameHeading, int rows)
{
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.SetBkColor(kListBackground);
    list.SetTextColor(kListText);
    list.SetTextBkColor(kListBackground);
    list.InsertColumn(0, "ID", LVCFMT_CENTER, 30);
    list.InsertColumn(1, nameHeading, LVCFMT_CENTER, 176);
    for (int row = 0; row < rows; ++row)
        list.InsertItem(row, std::to_string(row + 1).c_str());
}

void CProgramDlg::SetControlFonts()
{
    CFont* font = &DrawingObjects().arial16;
    for (int id : kPushButtonIds)
        GetDlgItem(id)->SetFont(font);
    for (CButtonRadio& radio : m_radios)
        radio.SetFont(font);
}

void CProgramDlg::EnableDeviceCommands(BOOL enable)
{
    for (int id : kDeviceCommandIds)
        GetDlgItem(id)->EnableWindow(enable);
}

void CProgramDlg::FillGroupNames()
{
    for (int n = 1; n <= kProgramGroupCount; ++n)
        m_groupList.SetItemText(n - 1, 1, FieldToString(StoredPreset(n)->presetName, kNameFieldSize));
}

void CProgramDlg::Say(const char* chinese, const char* english)
{
    MessageBox(g_langChinese ? chinese : english, nullptr, MB_OK);
}

bool CProgramDlg::AskOkCancel(const char* chinese, const char* english)
{
    return MessageBox(g_langChinese ? chinese : english, nullptr, MB_OKCANCEL) == IDOK;
}
