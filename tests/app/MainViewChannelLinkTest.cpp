// The main view's channel links: the pair and whole-car toggles with their
// dialogs, the link-group combos, what the linked records hold and what
// reaches the simulated device, in order.

#include <cstring>
#include <string>
#include <vector>

#include "app/RT6600Doc.h"
#include "model/BlockLayouts.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/LinkGroups.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxMessages.h"
#include "res/ChannelLinkTemplates.h"
#include "tests/app/MainViewFixture.h"
#include "tests/support/PersonInput.h"

namespace {

// Command ids of the four toggles. ClickToggle uses the same id to find the control and to address
// the WM_COMMAND.
constexpr int kFrontToggle = 2247;
constexpr int kRearToggle = 2248;
constexpr int kSubToggle = 2249;
constexpr int kWholeCarToggle = 2250;

// How the dialog is answered: the radio clicked (0: none) and the button.
struct Answer {
    // With 0, ClickToggle leaves the radios alone, so the dialog is answered with the choice it
    // opened with.
    int radio = 0;
    int button = IDOK;
};

// Most tests give the outputs settings that differ, load the simulated device with the same
// records if they need it online, note how many requests it has received, then click a toggle and
// compare the records, the toggles, the group table and the later writes. The order matters: a
// count taken before the connection would include the connection's own traffic.
class MainViewChannelLink : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        // The base SetUp has to run first, because view is dereferenced here.
        data = view->GetDocument()->GetData();
    }

    CKTV_OutData& Output(int k) { return *data->GetOutput(k); }

    // Every output with a sound of its own, and a delay, mute and mix that stay its own.
    void GiveEachOutputItsOwnSettings()
    {
        // Values grow with the index, so a copy from the wrong output shows. Output 3, for
        // example, gets gain 23, delay 103, a 400 Hz high-pass and an 8000 Hz low-pass. The
        // highest high-pass (600) stays under the lowest low-pass (5000), so no mixture of two
        // outputs crosses over.
        for (int k = 0; k < kOutputCount; ++k) {
            CKTV_OutData& o = Output(k);
            o.SetGain(20 + k);
            o.SetPolarity(k % 2);
            o.SetDelay(100 + k);
            // Output 0 alone differs from the "mute 0" that goes out ahead of the blocks, so it is
            // the one that shows whether the mute is put back afterwards.
            o.SetMute(k == 0 ? 1 : 0);
            o.SetMicMixLevel(40 + k);
            o.SetLimitAttack(10 + k);
            o.GetBand(4)->SetGainIndex(250 + k);
            o.GetHPF()->SetFreq(100 + 100 * k, 0);
            o.GetLPF()->SetFreq(5000 + 1000 * k, 0);
        }
        // The settings went straight to the records, past the strip's controls, so the strip is
        // brought up to date before a test reads it.
        view->RefreshStrip();
    }

    // The device starts with the records as they are; the connection reads them back.
    bool ConnectWithTheRecords()
    {
        // Packing comes first because the device is loaded from g_liveImage. An older image there
        // would be read back over the records on connecting.
        data->PackAll();
        Device([](DeviceSimulator& d) { d.memory.live = g_liveImage; });
        return ConnectOnline();
    }

    // Clicks the toggle (as its command); each dialog it opens is answered as given.
    int ClickToggle(int id, Answer answer = {})
    {
        // Counted by reference from inside the answerer, which is in place only while this call
        // runs, so the captured locals are still alive.
        int dialogs = 0;
        const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest& request) {
            // A message box is not counted as a dialog. Its text is kept in boxes, so a test can
            // check that none appeared, and it is answered with OK.
            if (request.kind != ModalKind::Dialog) {
                boxes.push_back(request.text);
                return ModalAnswer::Button(IDOK);
            }
            ++dialogs;
            CWnd& dialog = *request.dialog;
            if (answer.radio) {
                dialog.CheckRadioButton(IDC_WHOLE_CAR_LINK_FIRST, IDC_PAIR_LINK_FIRST, answer.radio);
                // Checking a radio button from code sends no notification, so the click is sent as
                // well for the dialog's handler to see the choice.
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(answer.radio, BN_CLICKED),
                                   reinterpret_cast<LPARAM>(dialog.GetDlgItem(answer.radio)->GetSafeHwnd()));
            }
            return ModalAnswer::Button(answer.button);
        });
        CWnd* toggle = view->GetDlgItem(id);
        // SendMessage returns after the handler has finished, dialog included, so the count is
        // final and the former answerer can be put back right away.
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(toggle->GetSafeHwnd()));
        SetModalAnswerer(previous);
        return dialogs;
    }

    // The order is front pair, rear pair, sub pair, whole car, so {1, 0, 0, 0} means that only the
    // front pair is linked.
    std::vector<int> Toggles()
    {
        return {view->PairLink(0).GetCheck(), view->PairLink(1).GetCheck(), view->PairLink(2).GetCheck(),
                view->WholeCarLink().GetCheck()};
    }

    // Entry k is the group of output k. Unlinked outputs read 0 to 5. A linked output carries the
    // index of its reference, so the front pair on CH2 gives {1, 1, 2, 3, 4, 5}.
    static std::vector<int> Groups()
    {
        std::vector<int> groups;
        for (const auto& g : g_linkGroup)
            groups.push_back(g.load());
        return groups;
    }

    std::vector<int> SelectChecks()
    {
        std::vector<int> checks;
        for (int k = 0; k < kOutputCount; ++k)
            checks.push_back(view->Column(k).select.GetCheck());
        return checks;
    }

    // Every output's bytes as the records would send them.
    DeviceImage PackedRecords()
    {
        // This overwrites g_liveImage as a side effect. The caller gets a copy, which later
        // packing does not change.
        data->PackAll();
        return g_liveImage;
    }

    // Whether the records pack to these bytes: output k only, or all six (-1).
    bool RecordsPackTo(const DeviceImage& image, int k = -1)
    {
        // Packed anew on each call, so the comparison is with the records as they are now and
        // covers the delay, mute and mix bytes as well as the copied sound.
        const DeviceImage now = PackedRecords();
        if (k >= 0)
            return std::memcmp(&image.outputs[k], &now.outputs[k], sizeof(OutputBlock)) == 0;
        return std::memcmp(image.outputs, now.outputs, sizeof(image.outputs)) == 0;
    }

    // The writes once as many as expected have arrived and the link is idle again.
    std::vector<std::string> AwaitOutputWrites(size_t seen, size_t expected)
    {
        // More writes than expected also end the wait and then fail the caller's comparison. The
        // result of the wait is ignored, because a timeout leaves a list that is too short and
        // fails there too.
        PumpUntil([&] { return OutputWritesSince(seen).size() >= expected && g_transferBusy == 0 && !TransferBoxShown(); },
                  8000);
        PumpFor(100);  // anything more that was queued arrives too
        return OutputWritesSince(seen);
    }

    // What the copy gives the target: the reference's sound, the target's place.
    void ExpectCopied(int from, int to, int delay, int mute, int micMix)
    {
        // The target's delay, mute and mix are passed in because they must not come from the
        // reference. For output 0 after GiveEachOutputItsOwnSettings they are 100, 1 and 40.
        CKTV_OutData& f = Output(from);
        CKTV_OutData& t = Output(to);
        SCOPED_TRACE("copy " + std::to_string(from) + " to " + std::to_string(to));
        EXPECT_EQ(t.GetGain(), f.GetGain());
        EXPECT_EQ(t.GetPolarity(), f.GetPolarity());
        EXPECT_EQ(t.GetLimitAttack(), f.GetLimitAttack());
        EXPECT_EQ(t.GetBand(4)->GetGainIndex(), f.GetBand(4)->GetGainIndex());
        EXPECT_EQ(t.GetHPF()->GetFreq(), f.GetHPF()->GetFreq());
        EXPECT_EQ(t.GetLPF()->GetFreq(), f.GetLPF()->GetFreq());
        EXPECT_EQ(t.GetDelay(), delay);
        EXPECT_EQ(t.GetMute(), mute);
        EXPECT_EQ(t.GetMicMixLevel(), micMix);
        // The strip shows what the record now holds.
        EXPECT_EQ(view->Column(to).polarity.GetCheck(), f.GetPolarity());
        EXPECT_EQ(view->Column(to).gainSpin.GetPos(), f.GetGain());
    }

    CKTV_Data* data = nullptr;
};

}  // namespace

TEST_F(MainViewChannelLink, Ch2AsTheFrontReferenceIsSentBetweenTheMutedAndTheRestoredBasicItems)
{
    GiveEachOutputItsOwnSettings();
    ASSERT_TRUE(ConnectWithTheRecords());
    // Taken after connecting, so only requests caused by the toggle are looked at.
    const size_t seen = ReceivedCount();
    EXPECT_EQ(ClickToggle(kFrontToggle, {IDC_PAIR_LINK_SECOND}), 1);

    // Both outputs get "mute 0" first, then the member alone gets its block, since the reference
    // has not changed. Last, each gets its own mute again: 1 for CH1 and 0 for CH2, which is why
    // "c1 mute 0" stands twice.
    const std::vector<std::string> expected = {"c0 mute 0", "c1 mute 0", "c0 block", "c0 mute 1", "c1 mute 0"};
    EXPECT_EQ(AwaitOutputWrites(seen, expected.size()), expected);
    ExpectCopied(1, 0, 100, 1, 40);
    EXPECT_EQ(Output(1).GetMute(), 0);
    EXPECT_EQ(Groups(), (std::vector<int>{1, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Toggles(), (std::vector<int>{1, 0, 0, 0}));
    // The selection follows the group of the current output, CH1, so CH2 is now selected with it.
    EXPECT_EQ(SelectChecks(), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    // The device holds CH1's block as the program has it.
    EXPECT_TRUE(RecordsPackTo(Device([](DeviceSimulator& d) { return d.memory.live; }), 0));
    EXPECT_FALSE(TransferBoxShown());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainViewChannelLink, TheSubPairSendsTheWholeBlockWithoutBasicItemsAroundIt)
{
    struct Case {
        int radio;
        int reference, member;
    };
    // Both directions are tried, so each output of the pair is once the reference and once the one
    // that receives the block.
    for (const Case& c : {Case{IDC_PAIR_LINK_FIRST, 4, 5}, Case{IDC_PAIR_LINK_SECOND, 5, 4}}) {
        SCOPED_TRACE(c.reference);
        // Without this the second pass would start with the pair linked, and the click would
        // unlink it instead of opening the dialog.
        view->ClearChannelLinks();
        GiveEachOutputItsOwnSettings();
        ASSERT_TRUE(ConnectWithTheRecords());
        const size_t seen = ReceivedCount();
        ClickToggle(kSubToggle, {c.radio});
        const std::vector<std::string> expected = {"c" + std::to_string(c.member) + " block"};
        EXPECT_EQ(AwaitOutputWrites(seen, 1), expected);
        // CH6 takes CH5's crossovers whole (a high-pass of 500 Hz, above the sub's own ceiling).
        ExpectCopied(c.reference, c.member, 100 + c.member, 0, 40 + c.member);
        EXPECT_EQ(view->PairLink(2).GetCheck(), 1);
        EXPECT_FALSE(TransferBoxShown());
        // The settings of the next case are made offline, so that they are not sent on their own.
        ClickConnect();
        // The next pass changes the records and connects again, so the view must report the
        // disconnection first.
        ASSERT_TRUE(PumpUntil([this] { return view->IsConnected() == 0; }));
    }
}

TEST_F(MainViewChannelLink, TheWholeCarIsSentMutedWithTheReferenceBlockAmongTheOthers)
{
    GiveEachOutputItsOwnSettings();
    ASSERT_TRUE(ConnectWithTheRecords());
    // Kept from before the click, to show later that the reference came through its own copy byte
    // for byte.
    const DeviceImage before = PackedRecords();
    const size_t seen = ReceivedCount();
    // The radios follow the outputs in order, so the first plus 2 makes CH3 the reference.
    EXPECT_EQ(ClickToggle(kWholeCarToggle, {IDC_WHOLE_CAR_LINK_FIRST + 2}), 1);

    std::vector<std::string> expected;
    // Eighteen writes in three rounds of six: mute 0 for every output, then every block, then
    // every output's own mute. Unlike in a pair, the reference's block is sent too.
    for (int k = 0; k < kOutputCount; ++k)
        expected.push_back("c" + std::to_string(k) + " mute 0");
    for (int k = 0; k < kOutputCount; ++k)
        expected.push_back("c" + std::to_string(k) + " block");
    for (int k = 0; k < kOutputCount; ++k)
        expected.push_back("c" + std::to_string(k) + (k == 0 ? " mute 1" : " mute 0"));
    EXPECT_EQ(AwaitOutputWrites(seen, expected.size()), expected);
    for (int k = 0; k < kOutputCount; ++k)
        if (k != 2)
            ExpectCopied(2, k, 100 + k, k == 0 ? 1 : 0, 40 + k);
    // The reference copied onto itself is unchanged.
    EXPECT_TRUE(RecordsPackTo(before, 2));
    EXPECT_EQ(Groups(), (std::vector<int>{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(Toggles(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(SelectChecks(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainViewChannelLink, CancelLeavesTheToggleTheGroupsAndTheRecordsAsTheyWere)
{
    GiveEachOutputItsOwnSettings();
    const DeviceImage before = PackedRecords();
    const std::vector<int> groups = Groups();
    for (int toggle : {kFrontToggle, kRearToggle, kSubToggle, kWholeCarToggle}) {
        SCOPED_TRACE(toggle);
        // The radio is clicked before Cancel, and it names an output other than the first, so a
        // choice applied too early would show in the groups or the records.
        const int radio = toggle == kWholeCarToggle ? IDC_WHOLE_CAR_LINK_FIRST + 4 : IDC_PAIR_LINK_SECOND;
        EXPECT_EQ(ClickToggle(toggle, {radio, IDCANCEL}), 1);
        EXPECT_EQ(Toggles(), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(Groups(), groups);
        EXPECT_TRUE(RecordsPackTo(before));
    }
}

TEST_F(MainViewChannelLink, UnlinkingAPairSendsNothingAndKeepsTheCopiedValues)
{
    GiveEachOutputItsOwnSettings();
    ASSERT_TRUE(ConnectWithTheRecords());
    size_t seen = ReceivedCount();
    ClickToggle(kFrontToggle, {IDC_PAIR_LINK_SECOND});
    // All five writes of the linking must be in before the next count is taken, or a late one
    // would look like a write from unlinking.
    ASSERT_EQ(AwaitOutputWrites(seen, 5).size(), 5u);

    seen = ReceivedCount();
    EXPECT_EQ(ClickToggle(kFrontToggle), 0);  // no question
    // There is no event to wait for when nothing should arrive, so the pump runs for a fixed time
    // before the list is read.
    PumpFor(200);
    EXPECT_EQ(OutputWritesSince(seen), std::vector<std::string>{});
    EXPECT_EQ(Toggles(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Groups(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(SelectChecks(), (std::vector<int>{1, 0, 0, 0, 0, 0}));  // the current channel stays chosen
    // CH1 still has CH2's sound, such as gain 21 instead of its own 20, next to its own delay,
    // mute and mix.
    ExpectCopied(1, 0, 100, 1, 40);
}

TEST_F(MainViewChannelLink, WhileTheWholeCarIsLinkedAPairToggleDoesNothing)
{
    GiveEachOutputItsOwnSettings();
    ClickToggle(kWholeCarToggle, {IDC_WHOLE_CAR_LINK_FIRST + 3});
    ASSERT_EQ(Toggles(), (std::vector<int>{1, 1, 1, 1}));
    // Taken after the whole car was linked, so the loop compares with the copied values and not
    // with the first settings.
    const DeviceImage linked = PackedRecords();
    for (int toggle : {kFrontToggle, kRearToggle, kSubToggle}) {
        SCOPED_TRACE(toggle);
        // The answer is there only in case a dialog opens. A result of 0 shows that none did.
        EXPECT_EQ(ClickToggle(toggle, {IDC_PAIR_LINK_SECOND}), 0);
        EXPECT_EQ(Toggles(), (std::vector<int>{1, 1, 1, 1}));
        EXPECT_EQ(Groups(), (std::vector<int>{3, 3, 3, 3, 3, 3}));
        EXPECT_TRUE(RecordsPackTo(linked));
    }
    // The whole-car toggle unlinks every output without a question.
    EXPECT_EQ(ClickToggle(kWholeCarToggle), 0);
    EXPECT_EQ(Toggles(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Groups(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(SelectChecks(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
}

TEST_F(MainViewChannelLink, OfflineTheValuesAreCopiedAndNothingIsQueuedOrUnmuted)
{
    struct Case {
        int toggle;
        int radio;
        int reference;
        std::vector<int> members;
    };
    const Case cases[] = {
        {kFrontToggle, IDC_PAIR_LINK_FIRST, 0, {1}},
        {kRearToggle, IDC_PAIR_LINK_SECOND, 3, {2}},
        {kSubToggle, IDC_PAIR_LINK_SECOND, 5, {4}},
        {kWholeCarToggle, IDC_WHOLE_CAR_LINK_FIRST + 1, 1, {0, 2, 3, 4, 5}},
    };
    // The expectations below hold only without a connection, so the test stops here if there is
    // one.
    ASSERT_EQ(view->IsConnected(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        view->ClearChannelLinks();
        GiveEachOutputItsOwnSettings();
        // The two outputs of each pair get different mutes here. A mute copied from the reference,
        // or one left changed after the copy, would show for every pair.
        for (int k = 0; k < kOutputCount; ++k)
            Output(k).SetMute(k % 2);
        // The count itself is compared before and after, so commands already waiting in the queue
        // do no harm.
        const int queued = view->Link().GetCommand().GetCount();
        ClickToggle(c.toggle, {c.radio});
        for (int member : c.members)
            ExpectCopied(c.reference, member, 100 + member, member % 2, 40 + member);
        for (int k = 0; k < kOutputCount; ++k)
            EXPECT_EQ(Output(k).GetMute(), k % 2) << k;
        EXPECT_EQ(view->Link().GetCommand().GetCount(), queued);
        EXPECT_EQ(g_transferBusy, 0);
        EXPECT_FALSE(TransferBoxShown());
    }
}

TEST_F(MainViewChannelLink, ALinkGroupComboJoinsItsOutputToTheGroup)
{
    GiveEachOutputItsOwnSettings();
    auto choose = [&](int channel, int group) {
        // The combos have consecutive ids, 8600 for CH1 up to 8605 for CH6.
        const int id = 8600 + channel;
        CWnd* combo = view->GetDlgItem(id);
        // Setting a combo's selection from code sends no CBN_SELCHANGE, so the notification
        // follows by hand.
        combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(group), 0);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    };
    CString item;
    // Items count from 0, so item 5 is the sixth group and bears the sixth output's name.
    static_cast<CComboBox*>(view->GetDlgItem(8605))->GetLBText(5, item);
    EXPECT_EQ(item, CString("CH6"));

    choose(2, 0);  // CH3 joins CH1
    EXPECT_EQ(Groups(), (std::vector<int>{0, 1, 0, 3, 4, 5}));
    ExpectCopied(0, 2, 102, 0, 42);
    // The current output takes the copy on its page too.
    choose(0, 4);
    // Output 4 was given a high-pass of 100 + 100 * 4 = 500 Hz, the value the output page must
    // show below.
    ExpectCopied(4, 0, 100, 1, 40);
    EXPECT_EQ(view->OutputPage().CurrentOutput(), &Output(0));
    CString hpf;
    view->GetDlgItemText(5500, hpf);
    EXPECT_EQ(hpf, CString("500Hz"));
    // Choosing the group it is in already copies nothing.
    Output(0).SetGain(3);
    // The reference's gain is 24, so a second copy would replace the 3 just set.
    choose(0, 4);
    EXPECT_EQ(Output(0).GetGain(), 3);
}

// As a person links: the toggle clicked at its place, the reference chosen
// and OK clicked in the dialog that opens, and the toggle clicked again.
TEST_F(MainViewChannelLink, APersonLinksTheRearPairWithTheMouse)
{
    GiveEachOutputItsOwnSettings();
    std::vector<CString> captions;
    const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest& request) {
        if (request.kind != ModalKind::Dialog)
            return ModalAnswer::Button(IDCANCEL);
        CWnd& dialog = *request.dialog;
        captions.push_back(person::TextOf(dialog));
        // The dialog gets real clicks, and Run is returned in place of a ready answer, so its own
        // handling of the radio and of OK is what links the pair.
        person::ClickOn(*dialog.GetDlgItem(IDC_PAIR_LINK_SECOND));
        person::ClickOn(*dialog.GetDlgItem(IDOK));
        return ModalAnswer::Run();
    });
    person::ClickOn(view->PairLink(1));
    EXPECT_EQ(captions, std::vector<CString>{CString("Grouping of Rear channel")});
    EXPECT_EQ(Toggles(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(Groups(), (std::vector<int>{0, 1, 3, 3, 4, 5}));
    ExpectCopied(3, 2, 102, 0, 42);

    // The answerer is still in place for this click. A dialog opened by unlinking would add a
    // second caption.
    person::ClickOn(view->PairLink(1));
    SetModalAnswerer(previous);
    EXPECT_EQ(captions.size(), 1u);
    EXPECT_EQ(Toggles(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Groups(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(MainViewChannelLink, APersonsClickOnEachPairToggleAsksWithThatPairsDialog)
{
    std::vector<CString> captions;
    const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest& request) {
        captions.push_back(person::TextOf(*request.dialog));
        person::ClickOn(*request.dialog->GetDlgItem(IDCANCEL));
        return ModalAnswer::Run();
    });
    // Each dialog is cancelled, so the next toggle is clicked with nothing linked.
    for (int pair = 0; pair < 3; ++pair)
        person::ClickOn(view->PairLink(pair));
    SetModalAnswerer(previous);
    EXPECT_EQ(captions, (std::vector<CString>{CString("Grouping of Front channel"), CString("Grouping of Rear channel"),
                                              CString("Grouping of CH5 and CH6 channel")}));
    EXPECT_EQ(Toggles(), (std::vector<int>{0, 0, 0, 0}));
}
