// The preset recall window and its access gate against the real main view
// and the simulated device: the gate's answers, recalling a preset by button,
// the main volume on the fader and the notifications the view passes on.

#include <QTest>

#include <functional>
#include <memory>

#include "app/AddSetDlg.h"
#include "app/AddSetPwDlg.h"
#include "app/PresetWindow.h"
#include "app/RT6600Doc.h"
#include "link/LinkMessages.h"
#include "link/LinkViewMessages.h"
#include "model/DefaultPassword.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "platform/ui/WindowHost.h"
#include "res/PresetRecallTemplates.h"
#include "tests/app/MainViewFixture.h"
#include "tests/support/PersonInput.h"

namespace {

class PresetRecall : public MainViewTest {
protected:
    void TearDown() override
    {
        // A test may have closed the window itself, hence the check of the handle. Window and
        // object both go before the base teardown, since the window was created with the view as
        // its parent.
        if (recall && recall->GetSafeHwnd())
            recall->DestroyWindow();
        recall.reset();
        MainViewTest::TearDown();
    }

    void Open()
    {
        recall = std::make_unique<CAddSetDlg>(view);
        ASSERT_TRUE(recall->Create(IDD_PRESET_RECALL, view));
    }

    // The click is sent as the button's own BN_CLICKED command, handle included, and has been
    // handled when this returns. Whatever the handler leaves to the link or to posted messages
    // still needs PumpUntil.
    void Click(CWnd& window, int id)
    {
        window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(window.GetDlgItem(id)->GetSafeHwnd()));
    }

    // Music block 0 holds the gain that the recall window's fader and spin control show and
    // change.
    CMusic_InData* Music() const { return view->GetDocument()->GetData()->GetMusic(0); }

    CString GainText() const
    {
        CString text;
        recall->GetDlgItemText(IDC_RECALL_GAIN_EDIT, text);
        return text;
    }

    size_t FramesReceived()
    {
        return Device([](DeviceSimulator& d) { return d.Received().size(); });
    }

    std::unique_ptr<CAddSetDlg> recall;
};

// The first three members are what goes into a run of the gate, the last three what must come out
// of it.
struct GateCase {
    const char* code;   // the access-code setting
    const char* entry;  // what the user typed
    int button;
    INT_PTR modal;      // how the gate ended
    // 1 means the code was accepted, 2 the update choice, and 0 a refusal or a cancel.
    int result;
    bool refusedBox;
};

struct GateRun {
    INT_PTR modal;
    int result;
    std::vector<CString> boxes;
};

// Runs the gate with the access code set; act works the open gate and
// returns true when a refusal is expected, which then cancels the gate.
GateRun RunGate(CWnd* owner, const char* code, const std::function<bool(CAdd_Set_PW_Dlg&)>& act)
{
    // The access code is a global shared with the rest of the program, so it is put back before
    // the function returns.
    const CString saved = g_defaultPassword;
    g_defaultPassword = code;
    CAdd_Set_PW_Dlg gate(owner);
    GateRun run{};
    // One answerer serves both the gate and the box the gate may show. With a wrong code the calls
    // nest: the gate's request runs act, whose click raises the message box, which comes in here
    // as a second request, is noted and answered with IDOK, and only then does act go on.
    const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest& request) {
        if (request.kind == ModalKind::MessageBox) {
            run.boxes.push_back(request.text);
            return ModalAnswer::Button(IDOK);
        }
        // Run leaves the ending to the gate itself, so the modal result is the one its own button
        // handler chose. A gate that has refused stays open and would wait for ever, so it is
        // cancelled.
        return act(gate) ? ModalAnswer::Button(IDCANCEL) : ModalAnswer::Run();
    });
    run.modal = gate.DoModal();
    SetModalAnswerer(previous);
    // The result is read from the object after its window has closed, so the gate must outlive
    // DoModal.
    run.result = gate.GetResult();
    g_defaultPassword = saved;
    return run;
}

// The text follows the language set at the time of the call, so g_langChinese must still be what
// it was during the run.
std::vector<CString> RefusalBoxes(bool refused)
{
    return refused ? std::vector<CString>{CString(g_langChinese ? "密码错误!" : "Password error!")} : std::vector<CString>{};
}

}  // namespace

TEST_F(PresetRecall, TheGateAcceptsOnlyTheSetCodeOrTheUpdateChoiceInBothLanguages)
{
    // An empty code admits nobody, not even with an empty entry. The pairs "abc" and "0", "001234"
    // and "1234", and "307419" and "0307419" would each be equal if both sides were read as
    // numbers, and are refused because text is compared.
    const GateCase cases[] = {
        {"307419", "307419", IDOK, IDOK, 1, false},
        {"307419", "307418", IDOK, IDCANCEL, 0, true},
        {"307419", "", IDOK, IDCANCEL, 0, true},
        {"112233", "307419", IDOK, IDCANCEL, 0, true},
        {"112233", "112233", IDOK, IDOK, 1, false},
        {"307419", "", IDC_GATE_UPDATE, IDOK, 2, false},
        {"307419", "307419", IDCANCEL, IDCANCEL, 0, false},
        // The code is text: no number reading of either side.
        {"", "", IDOK, IDCANCEL, 0, true},
        {"", "0", IDOK, IDCANCEL, 0, true},
        {"abc", "0", IDOK, IDCANCEL, 0, true},
        {"001234", "1234", IDOK, IDCANCEL, 0, true},
        {"001234", "001234", IDOK, IDOK, 1, false},
        {"307419", "0307419", IDOK, IDCANCEL, 0, true},
    };
    for (const int chinese : {0, 1})
        for (const GateCase& c : cases) {
            g_langChinese = chinese;
            const GateRun run = RunGate(view, c.code, [&](CAdd_Set_PW_Dlg& gate) {
                CString shown;
                gate.GetDlgItemText(IDC_GATE_CODE, shown);
                // The field must start empty, showing neither the code nor an entry from the run
                // before.
                EXPECT_EQ(shown, CString(""));
                gate.SetDlgItemText(IDC_GATE_CODE, c.entry);
                // The click returns after any refusal box has been answered, so the focus can be
                // checked straight away.
                Click(gate, c.button);
                if (c.refusedBox)  // the gate stays, the focus back in its edit
                    EXPECT_EQ(CWnd::GetFocus(), gate.GetDlgItem(IDC_GATE_CODE));
                return c.refusedBox;
            });
            EXPECT_EQ(run.modal, c.modal) << c.entry << " " << c.button;
            EXPECT_EQ(run.result, c.result) << c.entry << " " << c.button;
            EXPECT_EQ(run.boxes, RefusalBoxes(c.refusedBox)) << c.entry;
        }
}

// Typed as a person does: the code without its leading zeros is not the code.
TEST_F(PresetRecall, TheGateTakesTheTypedCodeWithItsLeadingZeros)
{
    for (const char* typed : {"1234", "001234"}) {
        const bool accepted = std::string(typed) == "001234";
        const GateRun run = RunGate(view, "001234", [&](CAdd_Set_PW_Dlg& gate) {
            // The keys go to the Qt widget behind the edit control, so the typing passes through
            // the control's real input path, which SetDlgItemText would bypass.
            QWidget* edit = gate.GetDlgItem(IDC_GATE_CODE)->Host()->Widget();
            QTest::keyClicks(edit, typed);
            // Return, pressed in the edit, stands for the OK button: the gate must take it as a
            // confirmation.
            QTest::keyClick(edit, Qt::Key_Return);
            return !accepted;
        });
        EXPECT_EQ(run.modal, accepted ? IDOK : IDCANCEL) << typed;
        EXPECT_EQ(run.result, accepted ? 1 : 0) << typed;
        EXPECT_EQ(run.boxes, RefusalBoxes(!accepted)) << typed;
    }
}

TEST_F(PresetRecall, OpeningRegistersTheWindowWithItsLooksAndClosingForgetsIt)
{
    // The gain is set before the window opens, so the 42 on the fader and the spin control must
    // have been read from the music block.
    Music()->SetGain(42);
    Open();
    EXPECT_EQ(g_presetWindow, recall.get());
    EXPECT_EQ(g_presetProgressBar, &recall->ProgressBar());
    EXPECT_EQ(recall->ProgressBar().GetBackgroundColor(), RGB(137, 173, 209));
    // No preset is selected at first; -1 is used because 0 is the first button.
    EXPECT_EQ(recall->SelectedPreset(), -1);
    EXPECT_EQ(recall->ClosedByApply(), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(recall->PresetButton(i).GetCheck(), 0) << i;
    EXPECT_EQ(recall->GainFader().GetValue(), 42);
    EXPECT_EQ(recall->GainSpin().GetPos(), 42);
    // The view is given as parent, yet the window is no child window: it stands on its own, and
    // WS_EX_APPWINDOW gives it a place on the taskbar.
    EXPECT_EQ(recall->GetStyle() & WS_CHILD, 0u);
    EXPECT_NE(recall->GetExStyle() & WS_EX_APPWINDOW, 0u);
    CString caption;
    recall->GetWindowText(caption);
    EXPECT_EQ(caption, CString(g_modelName.c_str()));

    recall->DestroyWindow();
    // Both globals must be null once the window has gone, since they pointed to it and to its
    // progress bar; the view's transfer messages below would otherwise reach a destroyed control.
    EXPECT_EQ(g_presetWindow, nullptr);
    EXPECT_EQ(g_presetProgressBar, nullptr);
    // A later read's progress goes to the main view's bar only.
    view->SendMessage(WM_LINK_TRANSFER_RANGE, 7, 0);
    view->SendMessage(WM_LINK_TRANSFER_PROGRESS, 3, 0);
    EXPECT_EQ(view->ProgressBar().GetUpper(), 7);
    EXPECT_EQ(view->ProgressBar().GetPos(), 3);
}

TEST_F(PresetRecall, ItsBackdropCoversTheWholeWindow)
{
    Open();
    CRect client;
    recall->GetClientRect(&client);
    CBitmap backdrop;
    ASSERT_TRUE(backdrop.LoadBitmap(384));
    BITMAP size{};
    backdrop.GetBitmap(&size);
    // With equal sizes the picture neither leaves an edge uncovered nor has to be stretched.
    EXPECT_EQ(CSize(size.bmWidth, size.bmHeight), client.Size());
}

TEST_F(PresetRecall, RecallingWhileDisconnectedTellsTheUserInTheProgramsLanguageAndSendsNothing)
{
    const std::pair<int, const char*> cases[] = {
        {0, "Connection failure!"},
        {1, "连接失败  请检查USB线缆是否插好或重启计算机和设备后再尝试连接!"},
    };
    Open();
    // The frames are counted before the clicks, so that any frame sent because of them shows up as
    // a difference.
    const size_t before = FramesReceived();
    for (const auto& [chinese, message] : cases) {
        g_langChinese = chinese;
        boxes.clear();
        Click(*recall, IDC_RECALL_PRESET_FIRST + 4);
        // The pump gives a wrongly sent frame time to arrive; without it the equal count below
        // would prove little.
        PumpFor(100);
        EXPECT_EQ(boxes, std::vector<CString>{CString(message)});
    }
    g_langChinese = 0;
    EXPECT_EQ(FramesReceived(), before);
    // A recall that failed must not mark its button, so the selection is still none.
    EXPECT_EQ(recall->SelectedPreset(), -1);
}

TEST_F(PresetRecall, APresetButtonReadsThatPresetAndSelectsItWhenItHasArrived)
{
    Open();
    Click(*recall, IDC_RECALL_CONNECT);
    // Connecting starts a transfer of its own. The test waits until it has ended and its box has
    // gone, or those frames would be counted with the recall.
    ASSERT_TRUE(PumpUntil([this] { return g_deviceOnline == 1 && g_transferBusy == 0 && !TransferBoxShown(); }));
    // Another button is selected first, so that the later change to 2 has to come from the preset
    // that arrived and must also release button 7.
    recall->SelectPresetButton(7);
    const size_t before = FramesReceived();
    Click(*recall, IDC_RECALL_PRESET_FIRST + 2);
    // The selection moves only when the preset has been read, so waiting for it also waits for all
    // the reads checked below.
    ASSERT_TRUE(PumpUntil([this] { return recall->SelectedPreset() == 2; }));
    const auto frames = Device([](DeviceSimulator& d) { return d.Received(); });
    // Besides the status polls: the reads of its music block and six output blocks.
    std::vector<BYTE> blocks;
    // Buttons count from 0 and the presets in the frame headers from 1, so button 2 asks for
    // preset 3. Filtering by that number leaves out the other traffic.
    for (size_t n = before; n < frames.size(); ++n)
        if (frames[n].header.preset == 3)
            blocks.push_back(frames[n].header.blockType);
    EXPECT_EQ(blocks, (std::vector<BYTE>{BLOCK_MUSIC, BLOCK_OUTPUT, BLOCK_OUTPUT, BLOCK_OUTPUT, BLOCK_OUTPUT,
                                         BLOCK_OUTPUT, BLOCK_OUTPUT}));
    EXPECT_EQ(recall->PresetButton(2).GetCheck(), 1);
    EXPECT_EQ(recall->PresetButton(7).GetCheck(), 0);
    EXPECT_EQ(recall->GainFader().GetValue(), Music()->GetGain());
    // Both bars get the same range, because the view passes the transfer's messages on to the open
    // recall window.
    EXPECT_EQ(recall->ProgressBar().GetUpper(), view->ProgressBar().GetUpper());
    EXPECT_GT(recall->ProgressBar().GetUpper(), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PresetRecall, TheFaderSetsTheMainVolumeWhichReachesTheDevice)
{
    Open();
    ASSERT_TRUE(ConnectOnline());
    // The test moves the fader and then sends the notice itself. The order matters: the window
    // takes the value from the fader when the notice comes.
    recall->GainFader().SetValue(25);
    EXPECT_EQ(recall->SendMessage(WM_SLIDER_MOVED, IDC_RECALL_GAIN_FADER, 0), 1);
    EXPECT_EQ(Music()->GetGain(), 25);
    EXPECT_EQ(recall->GainSpin().GetPos(), 25);
    // The gain is sent by the link worker, so the simulated device has it only some time after the
    // message has returned.
    ASSERT_TRUE(PumpUntil([this] { return Device([](DeviceSimulator& d) { return d.memory.live.music.basic.gain; }) == 25; }));
    // Another fader's notice changes nothing.
    EXPECT_EQ(recall->SendMessage(WM_SLIDER_MOVED, 2227, 0), 1);
    EXPECT_EQ(Music()->GetGain(), 25);
    // Apply hands the volume to the main view's controls and closes with the flag.
    Click(*recall, IDC_RECALL_APPLY);
    // The window object outlives its window, so the flag can still be read after the close.
    EXPECT_EQ(recall->ClosedByApply(), 1);
    EXPECT_EQ(view->MasterSpin().GetPos(), 25);
}

TEST_F(PresetRecall, TheGainFieldShowsTheVolumeInEitherLanguage)
{
    struct Case {
        int gain;
        int chinese;
        const char* text;
    };
    // The field shows the gain less 60 in decibels: 40 gives -20dB and 60 gives 0dB. Gain 0 is
    // shown as a word, and only that word depends on the language.
    const Case cases[] = {{0, 0, "OFF"}, {0, 1, "关闭"}, {40, 0, "-20dB"}, {40, 1, "-20dB"}, {60, 1, "0dB"}};
    Open();
    for (const Case& c : cases) {
        g_langChinese = c.chinese;
        recall->GainSpin().SetPos(c.gain);
        // The edit's command makes the window take the spin control's position, store it in the
        // music block, move the fader and write the text anew.
        recall->SendMessage(WM_COMMAND, IDC_RECALL_GAIN_EDIT, 0);
        EXPECT_EQ(Music()->GetGain(), c.gain);
        EXPECT_EQ(recall->GainFader().GetValue(), c.gain);
        EXPECT_EQ(GainText(), CString(c.text)) << c.gain << " " << c.chinese;
    }
}

TEST_F(PresetRecall, TheViewPassesItsPresetAndFailureNoticesOn)
{
    Open();
    // A selection is made first, so that "stays" and "moves" can be told apart in the two notices
    // below.
    recall->SelectPresetButton(4);
    g_liveImage.music.basic.gain = 33;
    // Number 0, the live data: the selection stays, the volume follows.
    view->SendMessage(WM_LINK_PRESET_RECEIVED, 0, 0);
    // The notice reaches the recall window only after the view has handled its own message, so the
    // test pumps until the volume shows.
    ASSERT_TRUE(PumpUntil([this] { return recall->GainFader().GetValue() == 33; }));
    EXPECT_EQ(recall->SelectedPreset(), 4);
    EXPECT_EQ(recall->GainSpin().GetPos(), 33);

    // Received presets are numbered from 1, since 0 means the live data; number 6 therefore
    // selects button 5.
    view->SendMessage(WM_LINK_PRESET_RECEIVED, 6, 0);
    ASSERT_TRUE(PumpUntil([this] { return recall->SelectedPreset() == 5; }));
    EXPECT_EQ(recall->PresetButton(4).GetCheck(), 0);

    recall->ShowConnected(1);
    view->SendMessage(WM_LINK_TRANSFER_RANGE, 10, 0);
    view->SendMessage(WM_LINK_TRANSFER_PROGRESS, 6, 0);
    // The progress is checked without pumping, as it is passed on while the view handles the
    // message. A position of 6 also makes the fall to 0 after the failure visible.
    EXPECT_EQ(recall->ProgressBar().GetPos(), 6);
    view->SendMessage(WM_LINK_FAILED, 0, 0);
    ASSERT_TRUE(PumpUntil([this] { return recall->ProgressBar().GetPos() == 0; }));
}

TEST_F(PresetRecall, ItsFieldsTakeAClickAndTyping)
{
    Open();
    recall->ShowWindow(SW_SHOW);
    PumpFor(10);
    // The count comes first: with no writable field found, the list of fields refusing input would
    // be empty too and the next check would pass for nothing.
    EXPECT_EQ(person::WritableEdits(*recall).size(), 1u);
    EXPECT_TRUE(person::EditsRefusingTyping(*recall).empty());
}

TEST_F(PresetRecall, TheGatesCodeFieldTakesAClickAndTyping)
{
    CAdd_Set_PW_Dlg gate(view);
    // The gate has a window only while DoModal runs, so its field is tried from inside the
    // answerer, and the cancel then ends the gate.
    const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest&) {
        EXPECT_EQ(person::WritableEdits(gate).size(), 1u);
        EXPECT_TRUE(person::EditsRefusingTyping(gate).empty());
        return ModalAnswer::Button(IDCANCEL);
    });
    gate.DoModal();
    SetModalAnswerer(previous);
}
