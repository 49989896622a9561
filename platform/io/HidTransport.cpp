#include "platform/io/HidTransport.h"

#include <mutex>

#include "platform/io/HidrawTransport.h"

namespace {

std::mutex g_transportMutex;
std::unique_ptr<HidTransport> g_installed;

}  // namespace

HidTransport& GetHidTransport()
{
    static HidrawTransport system;
    std::lock_guard<std::mutex> lock(g_transportMutex);
    return g_installed ? *g_installed : system;
}

std::unique_ptr<HidTransport> InstallHidTransport(std::unique_ptr<HidTransport> transport)
{
    std::lock_guard<std::mutex> lock(g_transportMutex);
    std::swap(g_installed, transport);
    return transport;
}
