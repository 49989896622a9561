#pragma once
// The main window with a known listening-position table, the delay unit and
// links at their start values, and helpers that click the view's delay
// controls, read its read-outs and answer the file dialogs and boxes.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/DelaySettings.h"
#include "app/RT6600Doc.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "tests/app/MainViewFixture.h"

class DelayViewTest : public MainViewTest {
protected:
    void BeforeStart() override { ResetDelaySettings(); }

    void SetUp() override
    {
        MainViewTest::SetUp();
        // Entry k of row p: 100 p + 10 k + 1, so that every entry differs.
        for (int p = 0; p < kListenPositionCount; ++p)
            for (int k = 0; k < kOutputCount; ++k)
                g_positionDelays.memories[p].delays[k] = static_cast<WORD>(100 * p + 10 * k + 1);
        view->SelectPosition(0, FALSE);
    }

    void TearDown() override
    {
        MainViewTest::TearDown();
        ResetDelaySettings();
    }

    static void ResetDelaySettings()
    {
        g_delayUnit = DELAY_UNIT_MS;
        g_delayLinkMode = DELAY_LINK_NONE;
        g_delayPairLink = 0;
        g_delayFrontLink = 0;
        g_langChinese = 0;
        g_langChineseCopy = 0;
    }

    void Click(int id)
    {
        CWnd* control = view->GetDlgItem(id);
        ASSERT_NE(control, nullptr) << id;
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control->GetSafeHwnd()));
    }

    static CString TextOf(const CWnd& window)
    {
        CString text;
        window.GetWindowText(text);
        return text;
    }

    std::vector<CString> Readouts() const
    {
        std::vector<CString> texts;
        for (int k = 0; k < kOutputCount; ++k)
            texts.push_back(TextOf(view->DelayReadout(k)));
        return texts;
    }

    // The texts of six sample counts in the current unit.
    static std::vector<CString> TextsOf(const std::array<int, kOutputCount>& samples)
    {
        std::vector<CString> texts;
        for (const int s : samples)
            texts.push_back(CRT6600View::FormatDelay(s));
        return texts;
    }

    static std::array<int, kOutputCount> Row(int position)
    {
        std::array<int, kOutputCount> row{};
        for (int k = 0; k < kOutputCount; ++k)
            row[static_cast<size_t>(k)] = g_positionDelays.memories[position].delays[k];
        return row;
    }

    CKTV_OutData* Output(int k) const { return view->GetDocument()->GetData()->GetOutput(k); }

    std::array<int, kOutputCount> OutputDelays() const
    {
        std::array<int, kOutputCount> delays{};
        for (int k = 0; k < kOutputCount; ++k)
            delays[static_cast<size_t>(k)] = Output(k)->GetDelay();
        return delays;
    }

    void SetOutputDelays(const std::array<int, kOutputCount>& delays) const
    {
        for (int k = 0; k < kOutputCount; ++k)
            Output(k)->SetDelay(delays[static_cast<size_t>(k)]);
    }

    // Answers every file dialog with path (nothing: cancel), runs the
    // dialogs through drive and records the boxes, while f runs.
    void WithAnswers(std::optional<CString> path, const std::function<void()>& f,
                     const std::function<void(CWnd&)>& drive = {})
    {
        ModalAnswerer before = SetModalAnswerer([&](const ModalRequest& request) {
            switch (request.kind) {
            case ModalKind::OpenFile:
            case ModalKind::SaveFile:
                fileRequests.push_back(request);
                return path ? ModalAnswer::Paths({*path}) : ModalAnswer::Button(IDCANCEL);
            case ModalKind::Dialog:
                if (drive)
                    drive(*request.dialog);
                return ModalAnswer::Button(IDOK);
            default:
                boxes.push_back(request.text);
                return ModalAnswer::Button(IDOK);
            }
        });
        f();
        SetModalAnswerer(before);
    }

    std::vector<ModalRequest> fileRequests;
};
