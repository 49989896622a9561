#pragma once
// The microphone page: the input page of the microphone record, with the
// anti-feedback level. Its delay and polarity button show in layout mode 1
// only.

#include "editors/InputPage.h"
#include "res/InputPageTemplates.h"

class CMIC_InData;


class CMICDlg : public CInputPage {
public:
    CMICDlg();

    void SetLanguageTexts() override;
    void LoadChannel() override;
    void ShowByMode() override;
    // A band that changed on the graph, shown.
    void UpdateBand(int band) { RefreshBand(band); }
    CFontStatic* Caption(int id) override;
    CComboBox& FeedbackList() { return m_feedback; }

protected:
    CInputRecord* Record() const override;
    void SetLimitThreshold(int code) override;
    void ResendRecord() override;
    void InitControls() override;
    bool OnOwnChoice(int id) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMIC_InData& Mic() const;

    CFontStatic m_feedbackCaption;
    CComboBox m_feedback;
};
