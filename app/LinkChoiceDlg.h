#pragma once
// What the two channel-link dialogs share: a group of radios whose choice is
// the reference output of the link, taken at each click, and the question and
// buttons in Chinese (English keeps the template's texts).

#include "platform/ui/Dialog.h"

class CLinkChoiceDlg : public CDialog {
public:
    // The chosen radio's place in its group, 0 for the first.
    int GetReference() const { return m_reference; }

protected:
    CLinkChoiceDlg(UINT templateId, int firstRadio, int questionId);

    void DoDataExchange(CDataExchange* pDX) override;
    void SetChineseCommonTexts();
    afx_msg void OnChoice(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    int m_firstRadio;
    int m_questionId;
    int m_reference = 0;
};
