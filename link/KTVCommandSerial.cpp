// The command object's synchronous serial path.
#include "link/KTVCommand.h"

#include "link/PortChoice.h"
#include "model/SessionFlags.h"
#include "platform/core/MessageBoxHook.h"

namespace {

constexpr DWORD kSerialBaud = 57600;
constexpr BYTE kSerialByteSize = 8;
// With start and stop bits a byte takes 10 bits, so 57600 baud carries about 864 bytes in 150 ms;
// longer frames would need a larger limit.
constexpr DWORD kHeadWriteLimitMs = 150;

}  // namespace

int CKTVCommand::OpenSerial(const CString& portName)
{
    // The port reports success as 0, which is turned into this method's 1.
    if (m_serial.Open(ComPortPath(portName), kSerialBaud, kSerialByteSize, NOPARITY, ONESTOPBIT,
                      SERIAL_HANDSHAKE_NONE) == 0)
        return 1;
    CoreMessageBox(g_langChinese ? "不能打开串口!" : "Unable to open COM-port!", MB_ICONERROR);
    return 0;
}

// The head is only read and stays queued; a later acknowledgement removes it.
DWORD CKTVCommand::WriteHeadSerial()
{
    const CSendData* head = m_queue.Head();
    if (!head)
        return 0;
    DWORD written = 0;
    return m_serial.Write(head->GetFrame(), static_cast<DWORD>(head->GetLength()), written, kHeadWriteLimitMs);
}
