#include "link/view/UsbFailureBox.h"

#include <cstring>

#include "controls/MsgBox.h"
#include "model/LinkState.h"
#include "platform/ui/MessageQueue.h"

namespace {

bool IsUsbFailure(const CString& text)
{
    return g_linkMode == LINK_USB &&
           (std::strcmp(text, "连接失败  请检查USB线缆是否插好或重启计算机和设备后再尝试连接!") == 0 ||
            std::strcmp(text, "Connection failure!") == 0);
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
