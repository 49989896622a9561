#include "editors/SystemDlg.h"

#include "controls/DialogBrush.h"
#include "controls/NumSpinRange.h"
#include "editors/EditorPage.h"
#include "editors/PageKeys.h"
#include "editors/SystemItemSends.h"
#include "model/LanguageText.h"
#include "platform/core/MessageBoxHook.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/CDC.h"
#include "platform/ui/VirtualKeys.h"
#include "res/VolumePageTemplate.h"

namespace {

constexpr int kUpdateButton = 1514;
constexpr int kGroupId = 1513;
constexpr int kTextLimit = 6;
constexpr int kFirstEdit = 8500;

const VolumeLimit& LimitSpec(int limit)
{
    const VolumePair& pair = kVolumePairSpecs[static_cast<size_t>(limit / 2)];
    return limit % 2 == 0 ? pair.largest : pair.smallest;
}

struct IdText {
    int id;
    const char* chinese;
};

// In English the template's texts stay.
constexpr IdText kChineseTexts[] = {
    {kGroupId, "音量设置"},        {1510, "最大音乐音量:"},   {1832, "最小音乐音量:"},
    {1506, "最大麦克风音量:"},     {1825, "最小麦克风音量:"}, {1508, "最大效果音量:"},
    {1833, "最小效果音量:"},       {kUpdateButton, "更新"},
};

}  // namespace

BEGIN_MESSAGE_MAP(CSystemDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_COMMAND_RANGE(8500, 8505, OnLimitCommand)
    // The spins' ids are scattered, among other controls'.
    ON_COMMAND_RANGE(1488, 1488, OnLimitCommand)
    ON_COMMAND_RANGE(1491, 1491, OnLimitCommand)
    ON_COMMAND_RANGE(1497, 1497, OnLimitCommand)
    ON_COMMAND_RANGE(1827, 1827, OnLimitCommand)
    ON_COMMAND_RANGE(1829, 1829, OnLimitCommand)
    ON_COMMAND_RANGE(1831, 1831, OnLimitCommand)
    ON_BN_CLICKED(kUpdateButton, OnUpdate)
END_MESSAGE_MAP()

CSystemDlg::CSystemDlg(CSystemItemSends& sends) : CDialog(IDD_VOLUME_PAGE), m_sends(sends) {}

BOOL CSystemDlg::CreatePage(CWnd* parent, const CRect& rect)
{
    return CreateHiddenPage(*this, IDD_VOLUME_PAGE, parent, rect);
}

void CSystemDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 2 * kVolumePairs; ++k) {
        const VolumeLimit& spec = LimitSpec(k);
        DDX_Control(pDX, spec.edit, Edit(k));
        DDX_Control(pDX, spec.spin, Spin(k));
        DDX_Control(pDX, spec.label, m_labels[static_cast<size_t>(k)]);
    }
    DDX_Control(pDX, kGroupId, m_group);
}

BOOL CSystemDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitControls();
    for (int pair = 0; pair < kVolumePairs; ++pair) {
        const PairValues stored = StoredPair(kVolumePairSpecs[static_cast<size_t>(pair)]);
        m_values[static_cast<size_t>(2 * pair)] = stored.largest;
        m_values[static_cast<size_t>(2 * pair + 1)] = stored.smallest;
    }
    LoadControls();
    SetWindowText(LanguageText{"系统", "System"}.Pick());
    return TRUE;
}

void CSystemDlg::InitControls()
{
    for (int k = 0; k < 2 * kVolumePairs; ++k) {
        m_labels[static_cast<size_t>(k)].SetStyleFlags(FS_LEFT);
        CNumEdit& edit = Edit(k);
        Spin(k).SetBuddy(&edit);
        edit.SetScale(1.0);
        if (k / 2 == VOLUME_EFFECT) {
            edit.SetType(NET_PERCENT, "");
        } else {
            edit.SetOffset(80.0);
            edit.SetType(NET_GAIN_DB, "");
        }
        edit.SetLimitText(kTextLimit);
    }
    if (!g_langChinese)
        return;
    for (const IdText& entry : kChineseTexts)
        SetDlgItemText(entry.id, entry.chinese);
    m_group.SetText(kChineseTexts[0].chinese);
}

void CSystemDlg::ShowPair(int pair)
{
    const int largest = 2 * pair;
    const int smallest = largest + 1;
    // A new range resets the spin's field, so both show their values again after.
    Spin(smallest).SetRange32(0, Value(largest));
    Spin(largest).SetRange32(Value(smallest), kVolumePairSpecs[static_cast<size_t>(pair)].ceiling);
    // Limits the device reported may not keep their order: the nearest end shows.
    ShowInRange(Spin(largest), Value(largest));
    ShowInRange(Spin(smallest), Value(smallest));
}

void CSystemDlg::LoadControls()
{
    for (int pair = 0; pair < kVolumePairs; ++pair)
        ShowPair(pair);
}

void CSystemDlg::OnLimitCommand(UINT id)
{
    for (int k = 0; k < 2 * kVolumePairs; ++k)
        if (LimitSpec(k).edit == static_cast<int>(id) || LimitSpec(k).spin == static_cast<int>(id))
            OnLimitChanged(k);
}

void CSystemDlg::OnLimitChanged(int limit)
{
    const int pair = limit / 2;
    m_values[static_cast<size_t>(limit)] = Spin(limit).GetPos();
    ShowPair(pair);
    const VolumePair& spec = kVolumePairSpecs[static_cast<size_t>(pair)];
    const PairValues stored = StoredPair(spec);
    if (Value(limit) != (limit % 2 == 0 ? stored.largest : stored.smallest))
        g_systemEditFlags[spec.flag] = 1;
}

bool CSystemDlg::SendPairs(bool onlyFlagged)
{
    for (int pair = 0; pair < kVolumePairs; ++pair) {
        const VolumePair& spec = kVolumePairSpecs[static_cast<size_t>(pair)];
        if (onlyFlagged && !g_systemEditFlags[spec.flag])
            continue;
        if (!SendChangedPair(spec, {Value(2 * pair), Value(2 * pair + 1)}, m_sends)) {
            m_sends.ShowLinkFailure();
            return false;
        }
    }
    return true;
}

void CSystemDlg::OnUpdate()
{
    if (!g_systemEditFlags[EDIT_MIC_LIMITS] && !g_systemEditFlags[EDIT_MUSIC_LIMITS] &&
        !g_systemEditFlags[EDIT_EFFECT_LIMITS])
        return;
    if (SendPairs(false))
        CoreMessageBox(LanguageText{"更新成功!", "Update Success!"}.Pick(), MB_OK);
}

bool CSystemDlg::SaveOnClose() { return SendPairs(true); }

HBRUSH CSystemDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_DLG)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return DialogBackgroundBrush();
}

BOOL CSystemDlg::PreTranslateMessage(MSG* pMsg)
{
    const int id = ::GetDlgCtrlID(pMsg->hwnd);
    const bool enter = pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
    if (!ParkEnterOrEscape(*this, *pMsg))
        return CDialog::PreTranslateMessage(pMsg);
    if (enter && ((id >= kFirstEdit && id < kFirstEdit + 2 * kVolumePairs) || id == kUpdateButton))
        OnUpdate();
    return TRUE;
}
