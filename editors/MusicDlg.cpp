/*
 * Connects the music record to the shared input page and adds the source buttons and the two
 * layouts. A click on a source button enters through OnOwnCommand and goes to SelectSource, which
 * hands the zero-based source to ChangeSource and then redraws the buttons from
 * g_systemSettings[0]. The layout depends on g_deviceMode, which LastBand and ShowByMode each test
 * for themselves, so the two have to agree on where the bands end.
 */
#include "editors/MusicDlg.h"

#include "controls/NumSpinRange.h"
#include "editors/SystemSettingSends.h"
#include "link/BulkTransfers.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/Music_InData.h"
#include "controls/GraphViewFlags.h"
#include "model/SessionFlags.h"

namespace {

// The seven-band layout's high shelf and the bands it leaves out.
constexpr int kSevenBandShelf = 6;

}  // namespace

CMusicDlg::CMusicDlg() : CInputPage(IDD_MUSIC_PAGE, kMusicPageIds) {}

// The device has one music record, whichever output the view shows.
CMusic_InData& CMusicDlg::Music() const { return *Data()->GetMusic(0); }

// The record is looked up through Data() on each call and dereferenced without a check, so the
// page needs its data before anything asks for the record.
CInputRecord* CMusicDlg::Record() const { return &Music(); }

void CMusicDlg::SetLimitThreshold(int code) { Music().SetLimitThreshold(code); }

// Channel 0 is the same index that Music() reads. Without a sender nothing happens.
void CMusicDlg::ResendRecord()
{
    if (Sends())
        Sends()->ResetMusicChannel(0);
}

int CMusicDlg::LastBand() const { return g_deviceMode == 2 ? kSevenBandShelf : kInputBands - 1; }

void CMusicDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    // The button ids must be consecutive from IDC_MUSIC_SOURCE, because OnOwnCommand gets the
    // button back by subtracting that base.
    for (int k = 0; k < kMusicSources; ++k)
        DDX_Control(pDX, IDC_MUSIC_SOURCE + k, SourceButton(k));
}

bool CMusicDlg::OnOwnCommand(int id)
{
    const int k = id - IDC_MUSIC_SOURCE;
    if (k < 0 || k >= kMusicSources)
        return false;
    // Button index 2 becomes source 3 here, and SelectSource takes the one off again before the
    // value reaches the settings.
    SelectSource(k + 1);
    return true;
}

void CMusicDlg::SelectSource(int source)
{
    // With no sender the source stays as it was, and ShowSource below still undoes the button's
    // own toggle.
    if (m_systemSends)
        ChangeSource(source - 1, *m_systemSends);
    // A click toggles the button it lands on; the byte decides what shows.
    ShowSource();
}

void CMusicDlg::ShowSource()
{
    // A byte outside 0 to 3 matches no button and leaves all four unchecked.
    for (int k = 0; k < kMusicSources; ++k)
        SourceButton(k).SetCheck(g_systemSettings[0] == k ? 1 : 0);
}

void CMusicDlg::SetLanguageTexts()
{
    CInputPage::SetLanguageTexts();
    // Bitmap ids are the language base plus the button: button 1 in Chinese uses 8101, 8121 and
    // 8111.
    const UINT first = g_langChinese ? 8100 : 8200;
    for (UINT k = 0; k < kMusicSources; ++k)
        SourceButton(static_cast<int>(k)).SetBitmaps(first + k, first + k, first + k, first + 20 + k,
                                                     first + 10 + k, first + 10 + k);
}

void CMusicDlg::LoadChannel()
{
    CInputPage::LoadChannel();
    ShowSource();
}

void CMusicDlg::ShowByMode()
{
    const bool nine = g_deviceMode != 2;
    ShowNineBands(nine);
    CNumSpin& shelfSpin = Column(kSevenBandShelf).freqSpin;
    // Band 6 is an ordinary band from 20 Hz in the nine-band layout, but as the high shelf it may
    // not go below 2000 Hz.
    shelfSpin.SetRange32(nine ? 20 : 2000, 20000);
    ShowInRange(shelfSpin, shelfSpin.GetPos());
    SetLanguageTexts();
}

void CMusicDlg::ShowNineBands(bool nine)
{
    const InputPageIds& ids = Ids();
    const auto& delay = ids.values[IN_DELAY];
    ShowControls({delay.label, delay.edit, delay.spin, ids.polarityLabel, ids.polarityList, ids.polarityButton,
                  ids.groups[1], ids.hpf.label, ids.hpf.edit, ids.hpf.spin, ids.hpf.slope, ids.hpf.family,
                  ids.lpf.label, ids.lpf.edit, ids.lpf.spin, ids.lpf.slope, ids.lpf.family},
                 nine);
    // As a shelf, band 6 has no width to set, so its width controls go away with the seven-band
    // layout.
    Column(kSevenBandShelf).ShowWidthControls(nine);
    const BandRowIds& rows = ids.bands;
    for (int b : {7, 8})
        ShowControls({rows.type + b, rows.title + b, rows.freqEdit + b, rows.freqSpin + b, rows.gainEdit + b,
                      rows.fader + b, rows.bypass + b},
                     nine);
    Column(7).ShowWidthControls(nine);
    // Band 8 shows no width controls in either layout, unlike band 7, which gets them back with
    // nine bands.
    Column(8).ShowWidthControls(false);
}
