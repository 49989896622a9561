#include "platform/ui/ModalRun.h"

#include "platform/ui/Installed.h"
#include "platform/ui/Wnd.h"

namespace {

Installed<ModalAnswerer> g_answerer;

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
    if (const ModalAnswerer answerer = g_answerer.Get()) {
        const ModalAnswer answer = answerer(request);
        if (!(request.kind == ModalKind::Dialog && answer.runDialog))
            return answer;
    }
    return show();
}
