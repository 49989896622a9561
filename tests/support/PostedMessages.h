/*
 * Holds the recorded messages behind a mutex, so that other threads may post while a test takes a
 * copy of the list.
 */
#pragma once
// Records every message posted through the core's PostMessage while it lives.

#include <mutex>
#include <vector>

#include "platform/core/MessagePost.h"

struct PostedMessage {
    HWND target = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    friend bool operator==(const PostedMessage&, const PostedMessage&) = default;
};

class PostedMessageRecorder {
public:
    PostedMessageRecorder();
    ~PostedMessageRecorder();
    // The installed poster keeps this object's address, so a copy would not receive the messages.
    PostedMessageRecorder(const PostedMessageRecorder&) = delete;
    PostedMessageRecorder& operator=(const PostedMessageRecorder&) = delete;

    std::vector<PostedMessage> Messages() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<PostedMessage> m_messages;
    MessagePoster m_previous;
};
