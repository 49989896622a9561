#include "platform/ui/ModalRun.h"

#include <vector>

#include "platform/ui/Installed.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/OwnerReturn.h"
#include "platform/ui/Wnd.h"

namespace {

Installed<ModalAnswerer> g_answerer;
std::vector<HWND> g_runningDialogs;

// A dialog owns what is asked while it runs, its answerer's questions included.
class RunningDialog {
public:
    explicit RunningDialog(const ModalRequest& request) : m_counted(request.kind == ModalKind::Dialog)
    {
        if (m_counted)
            g_runningDialogs.push_back(request.dialog ? request.dialog->m_hWnd : nullptr);
    }
    ~RunningDialog()
    {
        if (m_counted)
            g_runningDialogs.pop_back();
    }
    RunningDialog(const RunningDialog&) = delete;
    RunningDialog& operator=(const RunningDialog&) = delete;

private:
    bool m_counted;
};

ModalAnswer ShowReal(const ModalRequest& request, const std::function<ModalAnswer()>& show)
{
    if (request.kind == ModalKind::Dialog)
        return show();
    const OwnerReturn owner(ModalOwner(request.owner));
    const ModalAnswer answer = show();
    owner.GiveBack();
    return answer;
}

}  // namespace

ModalAnswerer SetModalAnswerer(ModalAnswerer answerer)
{
    return g_answerer.Swap(std::move(answerer));
}

ModalAnswer RunModal(const ModalRequest& request, const std::function<ModalAnswer()>& show)
{
    // A window holding the mouse gives it up when modal work starts.
    if (GetCapture())
        ReleaseCapture();
    const RunningDialog running(request);
    if (const ModalAnswerer answerer = g_answerer.Get()) {
        const ModalAnswer answer = answerer(request);
        if (!(request.kind == ModalKind::Dialog && answer.runDialog))
            return answer;
    }
    return ShowReal(request, show);
}

HWND RunningModalDialog()
{
    // A dialog that has ended is hidden until its run returns: it owns nothing more.
    for (auto it = g_runningDialogs.rbegin(); it != g_runningDialogs.rend(); ++it)
        if (IsWindowVisible(*it))
            return *it;
    return nullptr;
}
