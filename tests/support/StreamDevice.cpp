/*
 * A thread loops over one relay step: wait for input, hand it to the simulator, collect what the
 * simulator has to say and send it back. The mutex covers only the simulator, which tests reach
 * through WithDevice. The loop ends when the stop signal is set or a read reports end of file.
 */
#include "tests/support/StreamDevice.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace {

// Delayed answers of the simulator become ready between reads.
constexpr int kIdleMs = 5;

void WriteAll(int fd, const BYTE* data, std::size_t size)
{
    while (size > 0) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would kill the
        // test program. Descriptors that are not sockets refuse send, so they get a plain write.
        ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK)
            n = write(fd, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (errno != EAGAIN && errno != EINTR)
            return;  // the host has gone
        pollfd p{fd, POLLOUT, 0};
        poll(&p, 1, kIdleMs);
    }
}

}  // namespace

StreamDevice::StreamDevice(int fd, std::size_t pieceSize, int pieceGapMs)
    : m_fd(fd), m_pieceSize(pieceSize), m_pieceGapMs(pieceGapMs), m_thread([this] { Run(); })
{
}

StreamDevice::~StreamDevice()
{
    // Set before the join, or Run would keep looping; its descriptor is also in Relay's poll.
    m_stop.Set();
    m_thread.join();
}

void StreamDevice::Run()
{
    while (!m_stop.IsSet() && Relay()) {
    }
}

bool StreamDevice::Relay()
{
    pollfd p[] = {{m_fd, POLLIN, 0}, {m_stop.Fd(), POLLIN, 0}};
    poll(p, 2, kIdleMs);
    std::vector<BYTE> received;
    if (p[0].revents & POLLIN) {
        BYTE buffer[4096];
        const ssize_t n = read(m_fd, buffer, sizeof buffer);
        if (n == 0)
            return false;  // the connection was closed
        // After a failed read, the pause keeps the loop from spinning on a descriptor that poll
        // reports at once.
        if (n > 0)
            received.assign(buffer, buffer + n);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMs));
    } else if (p[0].revents & POLLHUP) {
        // A port nobody holds open: wait for the host to open it.
        std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMs));
    }
    std::vector<BYTE> answer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!received.empty())
            m_device.WriteBytes(received);
        // Asked even when nothing arrived, because a delayed answer may have become ready. Sending
        // waits until the lock is released, so piece gaps do not hold up WithDevice.
        answer = m_device.ReadBytes();
    }
    Answer(answer);
    return true;
}

void StreamDevice::Answer(const std::vector<BYTE>& bytes)
{
    // With 10 bytes and pieces of 4, sends 4, 4 and 2 with two gaps. The minimum of 1 keeps the
    // step above zero.
    const std::size_t piece = m_pieceSize ? m_pieceSize : std::max<std::size_t>(bytes.size(), 1);
    for (std::size_t sent = 0; sent < bytes.size(); sent += piece) {
        if (sent > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_pieceGapMs));
        WriteAll(m_fd, bytes.data() + sent, std::min(piece, bytes.size() - sent));
    }
}
