#include "platform/io/InputPump.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/io/DescriptorWait.h"

namespace {

// Bounds a purge against a line that never stops sending.
constexpr std::size_t kDrainLimit = 256;

}  // namespace

InputPump::InputPump(int fd, std::size_t readSize, std::size_t capacity)
    : m_fd(fd), m_readSize(readSize), m_capacity(capacity), m_thread([this] { Run(); })
{
}

InputPump::~InputPump()
{
    m_stop.Set();
    m_thread.join();
}

void InputPump::Run()
{
    std::vector<unsigned char> buffer(m_readSize);
    for (;;) {
        if (Full()) {
            if (WaitForDescriptor(-1, 0, Deadline::Never(), {&m_stop, &m_space}).wakeup == 0)
                return;
            m_space.Reset();
            continue;
        }
        const DescriptorWaitResult wait = WaitForDescriptor(m_fd, POLLIN, Deadline::Never(), {&m_stop});
        if (wait.kind == DescriptorWaitResult::Woken)
            return;
        if (wait.kind == DescriptorWaitResult::Failed)
            return End(wait.error);
        std::lock_guard<std::mutex> reading(m_readMutex);
        const ssize_t n = read(m_fd, buffer.data(), buffer.size());
        if (n > 0)
            Push(buffer.data(), static_cast<std::size_t>(n));
        else if (n == 0 || (errno == EAGAIN && (wait.revents & (POLLHUP | POLLERR))))
            return End(EIO);
        else if (errno != EAGAIN && errno != EINTR)
            return End(errno);
    }
}

bool InputPump::Full() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size >= m_capacity;
}

void InputPump::Push(const unsigned char* data, std::size_t size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_chunks.emplace_back(data, data + size);
    m_size += size;
    m_waiting.Set();
    m_arrived.Set();
}

void InputPump::End(int error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_endError = error;
    m_waiting.Set();
    m_arrived.Set();
}

void InputPump::AfterTake()
{
    if (m_size == 0 && m_endError == 0)
        m_waiting.Reset();
    m_space.Set();
}

bool InputPump::TakeChunk(std::vector<unsigned char>& chunk)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_chunks.empty())
        return false;
    const std::vector<unsigned char>& front = m_chunks.front();
    chunk.assign(front.begin() + static_cast<std::ptrdiff_t>(m_frontTaken), front.end());
    m_size -= chunk.size();
    m_frontTaken = 0;
    m_chunks.pop_front();
    AfterTake();
    return true;
}

std::size_t InputPump::TakeBytes(void* out, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(out);
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t taken = 0;
    while (taken < size && !m_chunks.empty()) {
        const std::vector<unsigned char>& front = m_chunks.front();
        const std::size_t n = std::min(size - taken, front.size() - m_frontTaken);
        std::memcpy(bytes + taken, front.data() + m_frontTaken, n);
        taken += n;
        m_frontTaken += n;
        if (m_frontTaken == front.size()) {
            m_chunks.pop_front();
            m_frontTaken = 0;
        }
    }
    m_size -= taken;
    AfterTake();
    return taken;
}

std::size_t InputPump::Size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

void InputPump::Clear()
{
    std::lock_guard<std::mutex> reading(m_readMutex);
    std::vector<unsigned char> discard(m_readSize);
    for (std::size_t i = 0; i < kDrainLimit && read(m_fd, discard.data(), discard.size()) > 0; ++i) {
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_chunks.clear();
    m_frontTaken = 0;
    m_size = 0;
    AfterTake();
}

int InputPump::EndError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_endError;
}
