#include "platform/core/MessageBoxHook.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex g_boxMutex;
MessageBoxFunction g_box;

}  // namespace

int CoreMessageBox(const CString& text, UINT type, const CString& caption)
{
    MessageBoxFunction box;
    {
        std::lock_guard<std::mutex> lock(g_boxMutex);
        box = g_box;
    }
    if (box)
        return box(text, caption, type);
    std::fprintf(stderr, "%s\n", text.c_str());
    return IDOK;
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction box)
{
    std::lock_guard<std::mutex> lock(g_boxMutex);
    std::swap(g_box, box);
    return box;
}
