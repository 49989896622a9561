#pragma once
// The program groups dialog run as the Program button runs it, over the real
// main view and the simulated device: a test's script drives the open dialog
// by its messages; message boxes are recorded with their styles and answered
// from a list, file dialogs with a path.

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <initializer_list>

#include "link/view/LinkWindows.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/NameFields.h"
#include "platform/ui/Button.h"
#include "presets/view/ProgramDlg.h"
#include "presets/view/ProgramDlgRun.h"
#include "tests/app/MainViewFixture.h"

class ProgramDlgTest : public MainViewTest {
protected:
    using Script = std::function<void(CProgramDlg&)>;

    // The result the dialog ends with when the script leaves it open.
    static constexpr int kLeftOpen = IDNO;

    INT_PTR RunDialog(const Script& script)
    {
        const ModalAnswerer previous = SetModalAnswerer([this, &script](const ModalRequest& request) {
            if (request.kind == ModalKind::MessageBox) {
                boxes.push_back(request.text);
                boxTypes.push_back(request.type);
                return ModalAnswer::Button(NextBoxAnswer());
            }
            if (request.kind == ModalKind::Dialog) {
                if (auto* dialog = dynamic_cast<CProgramDlg*>(request.dialog)) {
                    programDlgWhileOpen = g_programDlg;
                    script(*dialog);
                }
                return ModalAnswer::Button(kLeftOpen);
            }
            ++fileDialogs;
            return filePath.IsEmpty() ? ModalAnswer::Button(IDCANCEL) : ModalAnswer::Paths({filePath});
        });
        const INT_PTR result = RunProgramDlg(*view);
        SetModalAnswerer(previous);
        return result;
    }

    static void Click(CProgramDlg& dialog, int id)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
    }

    // A radio checked and the others of its group cleared, as a click leaves them.
    static void Choose(CProgramDlg& dialog, int chosen, std::initializer_list<int> others)
    {
        static_cast<CButton*>(dialog.GetDlgItem(chosen))->SetCheck(BST_CHECKED);
        for (int other : others)
            static_cast<CButton*>(dialog.GetDlgItem(other))->SetCheck(BST_UNCHECKED);
    }

    // The row selected alone, then the click the list reports once it is.
    static void ClickRow(CProgramDlg& dialog, CListCtrl& list, int row)
    {
        list.SetItemState(-1, 0, LVIS_SELECTED);
        list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        NMITEMACTIVATE click{};
        click.hdr = {list.GetSafeHwnd(), static_cast<UINT_PTR>(list.GetDlgCtrlID()), NM_CLICK};
        click.iItem = row;
        dialog.SendMessage(WM_NOTIFY, static_cast<WPARAM>(list.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&click));
    }

    // A key as the list reports it, before it moves its selection.
    static void PressKey(CProgramDlg& dialog, CListCtrl& list, WORD key)
    {
        NMLVKEYDOWN down{};
        down.hdr = {list.GetSafeHwnd(), static_cast<UINT_PTR>(list.GetDlgCtrlID()), LVN_KEYDOWN};
        down.wVKey = key;
        dialog.SendMessage(WM_NOTIFY, static_cast<WPARAM>(list.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&down));
    }

    static CString Text(CWnd& window, int id)
    {
        CString text;
        window.GetDlgItemText(id, text);
        return text;
    }

    bool WaitForTransferEnd()
    {
        return PumpUntil([this] { return g_transferBusy == 0 && !TransferBoxShown(); });
    }

    // Writes the device has received so far (the link's status polls are reads).
    size_t WritesReceived()
    {
        return Device([](DeviceSimulator& d) {
            const auto& received = d.Received();
            return static_cast<size_t>(std::count_if(received.begin(), received.end(), [](const ReceivedRequest& r) {
                return r.header.operation == FRAME_OP_WRITE;
            }));
        });
    }

    static void SetName(BYTE* field, const char* name)
    {
        std::memset(field, 0, kNameFieldSize);
        std::memcpy(field, name, std::strlen(name));
    }

    int NextBoxAnswer()
    {
        if (boxAnswers.empty())
            return IDOK;
        const int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }

    std::vector<UINT> boxTypes;
    std::deque<int> boxAnswers;  // answers to the boxes in turn; IDOK when none is left
    CString filePath;            // the answer to file dialogs; empty cancels them
    int fileDialogs = 0;
    CWnd* programDlgWhileOpen = nullptr;
};
