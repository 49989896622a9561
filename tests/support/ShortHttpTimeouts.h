#pragma once
// Short HTTP time limits for the sessions made while it lives, so that a test
// server that never answers, or never finishes, fails an exchange quickly.

#include "platform/io/InternetSession.h"

class ShortHttpTimeouts {
public:
    static constexpr int kRequestMs = 1000;

    ShortHttpTimeouts() : m_before(CInternetSession::DefaultTimeouts())
    {
        CInternetSession::SetDefaultTimeouts(InternetTimeouts{2000, 300, kRequestMs});
    }
    ~ShortHttpTimeouts() { CInternetSession::SetDefaultTimeouts(m_before); }
    ShortHttpTimeouts(const ShortHttpTimeouts&) = delete;
    ShortHttpTimeouts& operator=(const ShortHttpTimeouts&) = delete;

private:
    InternetTimeouts m_before;
};
