/*
 * Opens the COM port with its worker, or shuts both down, and keeps the caller's linkActive in
 * step.
 */
#include "link/ComLink.h"

#include "link/TransportState.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"

namespace {

constexpr UINT kComBaud = 57600;
constexpr UINT kComDataBits = 8;
constexpr UINT kComStopBits = 1;
constexpr UINT kComWriteBuffer = 512;

}  // namespace

int OpenComLink(CSerialPort& port, int& linkActive)
{
    if (!port.Open(nullptr, g_comPortName, kComBaud, 'N', kComDataBits, kComStopBits, EV_CTS | EV_RXCHAR,
                   kComWriteBuffer))
        return 0;
    if (!port.StartMonitoring()) {
        // The port is of no use without its worker, so it is closed again; linkActive keeps its
        // earlier value.
        port.Close();
        return 0;
    }
    linkActive = 1;
    return 1;
}

int CloseComLink(CSerialPort& port, int& linkActive)
{
    port.Close();
    linkActive = 0;
    // Cleared after Close has ended the worker, so that no late step of it can set them again.
    g_deviceOnline = 0;
    g_transferBusy = 0;
    return 1;
}
