/*
 * Finds and opens the HID device and holds the link state that threads share. The flags are
 * atomics, while the path is a string and therefore is read and replaced under a mutex.
 */
#include "link/HidLinkState.h"

#include <cerrno>
#include <mutex>

#include "model/SharedStrings.h"

std::atomic<int> g_linkActive{0};
std::atomic<int> g_fwStage{0};
std::atomic<int> g_hidWriteBusy{0};

namespace {

std::mutex g_pathMutex;

bool IsPermissionError(int error) { return error == EACCES || error == EPERM; }

}  // namespace

HidOpen OpenHidTransport()
{
    HidTransport& hid = GetHidTransport();
    // Closing first means that a failed search does not leave the earlier device open.
    hid.Close();
    const std::string path = hid.FindDevice(kDeviceHidId);
    if (path.empty())
        return HidOpen::NoDevice;
    if (!hid.Open(path))
        return IsPermissionError(hid.LastError()) ? HidOpen::NoPermission : HidOpen::Failed;
    hid.Purge();
    SetHidDevicePath(CString(path.c_str()));
    return HidOpen::Opened;
}

CString GetHidDevicePath()
{
    std::lock_guard<std::mutex> lock(g_pathMutex);
    return g_hidDevicePath;
}

void SetHidDevicePath(const CString& path)
{
    std::lock_guard<std::mutex> lock(g_pathMutex);
    g_hidDevicePath = path;
}
