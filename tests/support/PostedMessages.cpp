/*
 * Swaps a poster into the core that appends each message to a list and reports success without
 * passing it on; the destructor puts the earlier poster back.
 */
#include "tests/support/PostedMessages.h"

PostedMessageRecorder::PostedMessageRecorder()
{
    m_previous = SetMessagePoster([this](HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back({target, message, wParam, lParam});
        return true;
    });
}

// Nested recorders must end in reverse order, or a dead one's poster would be put back.
PostedMessageRecorder::~PostedMessageRecorder() { SetMessagePoster(m_previous); }

std::vector<PostedMessage> PostedMessageRecorder::Messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

void PostedMessageRecorder::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
}
