#pragma once
// Stands in for the main view on the test's thread: the link's posted
// messages queue up here, and pumping hands each to the session as the
// view's handlers will, so that a whole connection runs as in the program.
// Pumping also serves the descriptors watched meanwhile (device notices), as
// the program's event loop does.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "link/LinkSession.h"
#include "platform/core/MessagePost.h"
#include "tests/support/PostedMessages.h"
#include "tests/support/ReadWatchLoop.h"

class LinkViewStub {
public:
    static HWND Window() { return HandleFromNumber(101); }

    explicit LinkViewStub(CLinkSession& session);
    ~LinkViewStub();
    LinkViewStub(const LinkViewStub&) = delete;
    LinkViewStub& operator=(const LinkViewStub&) = delete;

    // Handles messages until the condition holds; false when it still does
    // not after the limit.
    bool PumpUntil(const std::function<bool()>& condition, int limitMs = 5000);
    // Handles messages for this long.
    void PumpFor(int ms);

    // Every message handled so far, in order.
    std::vector<PostedMessage> Handled() const;
    int Count(UINT message) const;

private:
    void Handle(const PostedMessage& message);

    CLinkSession& m_session;
    ReadWatchLoop m_watches;
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<PostedMessage> m_queue;
    std::vector<PostedMessage> m_handled;
    MessagePoster m_previous;
};
