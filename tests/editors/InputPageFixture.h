#pragma once
// The microphone or the music page bound to a whole-device record with no
// device connected, in layout mode 1 and English, with an output other than
// CH1 current (an input has one record, whichever output the view shows).

#include <gtest/gtest.h>

#include <memory>

#include "controls/GraphViewFlags.h"
#include "editors/EditorSelection.h"
#include "editors/MICDlg.h"
#include "editors/MusicDlg.h"
#include "link/LinkSession.h"
#include "model/Filter.h"
#include "model/ImageDefaults.h"
#include "model/InputRecord.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "tests/editors/BandPageHarness.h"

inline CInputRecord& InputRecordOf(const CMICDlg&, CKTV_Data& data) { return *data.GetMic(0); }
inline CInputRecord& InputRecordOf(const CMusicDlg&, CKTV_Data& data) { return *data.GetMusic(0); }

template <class Page>
class InputPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitDataModelDefaults();
        g_deviceOnline = 0;
        g_langChinese = 0;
        g_deviceMode = 1;
        g_currentChannel = 3;
        data = std::make_unique<CKTV_Data>();
        harness = std::make_unique<BandPageHarness<Page>>(session, *data);
        harness->Show();
    }

    void TearDown() override
    {
        harness.reset();
        data.reset();
        g_langChinese = 0;
        g_deviceMode = 1;
        g_currentChannel = 0;
    }

    Page& P() { return harness->page; }
    const InputPageIds& Ids() { return P().Ids(); }
    CFilter& Band(int b) { return *Record().GetBand(b); }
    CNumSpin& Spin(int id) { return *static_cast<CNumSpin*>(P().GetDlgItem(id)); }
    // The value put in the spin, then its edit commits or the spin steps.
    void Enter(int spinId, int notifyId, int value)
    {
        Spin(spinId).SetPos(value);
        harness->Command(notifyId);
    }
    bool Checked(int id) { return static_cast<CButton*>(P().GetDlgItem(id))->GetCheck() == BST_CHECKED; }
    CInputRecord& Record() { return InputRecordOf(P(), *data); }

    CLinkSession session;
    std::unique_ptr<CKTV_Data> data;
    std::unique_ptr<BandPageHarness<Page>> harness;
};
