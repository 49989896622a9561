#include "link/view/UsbFailureBox.h"

#include <cstring>

#include "controls/MsgBox.h"
#include "link/UsbFailureTexts.h"
#include "model/LinkState.h"
#include "platform/ui/MessageQueue.h"

namespace {

bool IsUsbFailure(const CString& text)
{
    return g_linkMode == LINK_USB &&
           (std::strcmp(text, kUsbConnectionFailure.chinese) == 0 ||
            std::strcmp(text, kUsbConnectionFailure.english) == 0);
}

}  // namespace

UsbFailureBox::UsbFailureBox(CMsgBox& box)
{
    m_previous = SetMessageBoxFunction([&box, this](const CString& text, const CString& caption, UINT type) {
        if (MessageQueue::IsUserInterfaceThread() && IsUsbFailure(text))
            return box.ShowMessage(text);
        return m_previous ? m_previous(text, caption, type) : IDOK;
    });
}

UsbFailureBox::~UsbFailureBox() { SetMessageBoxFunction(m_previous); }
