#include "platform/core/MessagePost.h"

#include <mutex>

namespace {

std::mutex g_posterMutex;
MessagePoster g_poster;

}  // namespace

bool PostMessage(HWND target, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessagePoster poster;
    {
        std::lock_guard<std::mutex> lock(g_posterMutex);
        poster = g_poster;
    }
    return poster ? poster(target, message, wParam, lParam) : false;
}

MessagePoster SetMessagePoster(MessagePoster poster)
{
    std::lock_guard<std::mutex> lock(g_posterMutex);
    std::swap(g_poster, poster);
    return poster;
}
