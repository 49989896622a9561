#pragma once
// The music page: the input page of the music record, with the four source
// buttons. Its layout follows g_deviceMode: nine bands with delay, polarity
// and the crossover filters in mode 1; seven bands, band 6 the high shelf,
// without them in mode 2.

#include <array>

#include "editors/InputPage.h"
#include "res/InputPageTemplates.h"

class CMusic_InData;
class CSystemItemSends;


class CMusicDlg : public CInputPage {
public:
    CMusicDlg();

    // The sender of the source choice.
    void SetSystemSends(CSystemItemSends* sends) { m_systemSends = sends; }

    void SetLanguageTexts() override;
    void LoadChannel() override;
    void ShowByMode() override;
    int LastBand() const override;
    // Source n (1..4) chosen: stored zero-based in the source byte and sent,
    // unless it is the source already chosen.
    void SelectSource(int source);
    CXPButton& SourceButton(int k) { return m_sources[static_cast<size_t>(k)]; }

protected:
    CInputRecord* Record() const override;
    void SetLimitThreshold(int code) override;
    void ResendRecord() override;
    bool OnOwnCommand(int id) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMusic_InData& Music() const;
    // The button of the source byte checked, the others not.
    void ShowSource();
    void ShowNineBands(bool nine);

    std::array<CXPButton, kMusicSources> m_sources;
    CSystemItemSends* m_systemSends = nullptr;
};
