#pragma once
// The Help box: version texts, the device's firmware identity, a language
// switch that acts on the main window at once, and the way to the firmware
// update (it ends with OK; Quit ends it with Cancel).

#include <array>

#include "controls/HyLink.h"
#include "controls/TransparentStatic.h"
#include "link/view/LinkDialog.h"
#include "platform/core/CString.h"

// The identity the device reported, as the box shows it: a text starting with
// M shows with F in its place (at most 11 characters, cut at the first zero,
// trimmed); any other text, or none yet, shows nothing.
CString ShownFirmwareIdentity(const std::array<BYTE, 14>& identity);

class CVersionDlg : public CLinkDialog {
public:
    explicit CVersionDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnFirmwareUpdate();
    afx_msg void OnQuit();
    afx_msg void OnLanguage();
    DECLARE_MESSAGE_MAP()

private:
    void SetLanguageTexts();

    CTransparentStatic m_version;
    CTransparentStatic m_edition;
    CTransparentStatic m_identity;
    CTransparentStatic m_spare;
    CHyLink m_link;
};
