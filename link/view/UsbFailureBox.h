#pragma once
// The USB connection failure is told in the self-closing box; every other
// box of the link goes to the box installed before. The permission failure is
// one of those: it names a command to type, so it stays until it is closed.

#include "platform/core/MessageBoxHook.h"

class CMsgBox;

class UsbFailureBox {
public:
    explicit UsbFailureBox(CMsgBox& box);
    ~UsbFailureBox();
    UsbFailureBox(const UsbFailureBox&) = delete;
    UsbFailureBox& operator=(const UsbFailureBox&) = delete;

private:
    MessageBoxFunction m_previous;
};
