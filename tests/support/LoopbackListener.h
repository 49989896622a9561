#pragma once
// A TCP listener on 127.0.0.1 at a port the system picks, playing the
// device's side of the WiFi link in tests.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/io/UniqueFd.h"

class LoopbackListener {
public:
    // backlog 0 takes one pending connection; more wait unanswered.
    explicit LoopbackListener(int backlog = 4);

    WORD Port() const { return m_port; }
    // The next connection, or an invalid descriptor after timeoutMs.
    UniqueFd Accept(int timeoutMs);
    // Stops listening; connects to the port are refused from then on.
    void Stop() { m_fd.Reset(); }

    static void Send(int connection, const std::vector<unsigned char>& bytes);
    // What arrives within timeoutMs, up to max bytes.
    static std::vector<unsigned char> Receive(int connection, std::size_t max, int timeoutMs);

private:
    UniqueFd m_fd;
    WORD m_port = 0;
};
