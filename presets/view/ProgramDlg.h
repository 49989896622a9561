#pragma once
// The program groups dialog: the ten programs (presets) and twenty effect
// groups stored in the device, stored, recalled and deleted by name; the
// preset files on the computer; the device's default setup. Every device
// operation goes through the main view's link methods.

#include <array>
#include <optional>

#include "controls/ButtonRadio.h"
#include "controls/ChEnEdit.h"
#include "controls/FontStatic.h"
#include "controls/SxGroupBox.h"
#include "link/view/LinkDialog.h"
#include "model/DeviceImage.h"
#include "platform/ui/ListCtrl.h"

class CRT6600View;

// The choices of the two computer radio groups, in template order.
enum ProgramPcChoice { PC_ALL_EFFECTS = 0, PC_ALL = 1, PC_ONE_EFFECT = 2, PC_ONE = 3 };
// The choices of the default radio group.
enum ProgramDefaultChoice { DEFAULT_CURRENT = 0, DEFAULT_SELECTED = 1 };

constexpr int kProgramGroupCount = 10;
// Names are compared on this many bytes, the most the name edits take.
constexpr int kProgramNameBytes = 13;

class CProgramDlg : public CLinkDialog {
public:
    explicit CProgramDlg(CRT6600View& view);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The program 1..10 and effect group 21..40 the commands act on.
    int SelectedGroup() const { return m_group; }
    int SelectedEffect() const { return m_effect; }
    CListCtrl& GroupList() { return m_groupList; }
    CListCtrl& EffectList() { return m_effectList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnStoreGroup();
    afx_msg void OnRecallGroup();
    afx_msg void OnDeleteGroup();
    afx_msg void OnStoreEffect();
    afx_msg void OnDeleteEffect();
    afx_msg void OnRecallFromPc();
    afx_msg void OnStoreToPc();
    afx_msg void OnSetDefault();
    afx_msg void OnRecallMode();
    afx_msg void OnStoreMode();
    afx_msg void OnGroupClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGroupKey(NMHDR* header, LRESULT* result);
    afx_msg void OnEffectClick(NMHDR* header, LRESULT* result);
    afx_msg void OnEffectKey(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // The refusals of a name, Chinese and English.
    struct NameRefusals {
        const char* empty[2];
        const char* blank[2];
        const char* used[2];
    };

    void SetupList(CListCtrl& list, const char* nameHeading, int rows);
    void SetControlFonts();
    void ApplyChineseTexts();
    void EnableDeviceCommands(BOOL enable);
    void FillGroupNames();
    // The name, number and default text of the entry just selected.
    void ShowGroup();
    void ShowEffect();
    void UpdateDefaultSelectedText();

    // The edit's text, when it may become the name of entry `index` (0-based
    // within its kind) and fits the name field: then `field` holds it.
    // Otherwise the refusal is shown and nothing returned.
    std::optional<CString> TakeNewName(CChEnEdit& edit, BYTE (&field)[kNameFieldSize], int index, int isPreset,
                                       const NameRefusals& refusals);
    // The refusal shown, the edit emptied and focused for another name.
    void RefuseAndClear(CChEnEdit& edit, const char* const (&message)[2]);
    void Say(const char* chinese, const char* english);
    bool AskOkCancel(const char* chinese, const char* english);

    CRT6600View& m_view;
    int m_group = 1;
    int m_effect = kFirstEffectGroup;
    int m_pcRecall = PC_ALL;
    int m_pcStore = PC_ALL;
    int m_defaultChoice = DEFAULT_CURRENT;
    CString m_groupName;
    CString m_effectName;
    BYTE m_groupField[kNameFieldSize] = {};
    BYTE m_effectField[kNameFieldSize] = {};

    CSxGroupBox m_deviceFrame;
    CSxGroupBox m_pcFrame;
    CSxGroupBox m_defaultFrame;
    CFontStatic m_idLabel;
    CFontStatic m_groupNumber;
    CFontStatic m_nameLabel;
    CFontStatic m_effectLabel;
    CFontStatic m_effectNumber;
    CChEnEdit m_groupNameEdit;
    CChEnEdit m_effectNameEdit;
    CListCtrl m_groupList;
    CListCtrl m_effectList;
    std::array<CButtonRadio, 12> m_radios;
};
