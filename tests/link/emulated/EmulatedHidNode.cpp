/*
 * Serves the reads and writes of an emulated HID node from two callbacks. A write is handed to the
 * output sink; after it, after each answered read and on every timer tick, StageInput() tries to
 * fetch one input report and puts a marker byte on the pseudo-terminal, which makes the node
 * readable. A read swallows the marker and is given the staged report in its place. The staging
 * fields are shared between threads under one mutex, and a private main context, turned by the
 * object's own thread, runs the tick.
 */
#include "tests/link/emulated/EmulatedHidNode.h"

#include <umockdev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// How often the handler looks for replies that became ready meanwhile.
constexpr guint kTickMs = 2;

}  // namespace

EmulatedHidNode::EmulatedHidNode(UsbTestbed& testbed, const EmulatedTuner& tuner, OutputSink output,
                                 InputSource input)
    : m_testbed(testbed),
      m_devNode(tuner.devNode()),
      m_output(std::move(output)),
      m_input(std::move(input)),
      m_terminal(umockdev_testbed_get_dev_fd(testbed.Get(), m_devNode.c_str())),
      m_context(g_main_context_new()),
      m_handler(umockdev_ioctl_base_new())
{
    // Connected before the handler is attached, so that no read or write can arrive without a
    // receiver.
    g_signal_connect(m_handler, "handle-write", G_CALLBACK(&EmulatedHidNode::OnWrite), this);
    g_signal_connect(m_handler, "handle-read", G_CALLBACK(&EmulatedHidNode::OnRead), this);
    // The handler serves its clients on the context that is the thread's default when it is attached.
    g_main_context_push_thread_default(m_context);
    // Without a terminal the attach is not tried. The object still runs its thread, so callers
    // have to ask Attached().
    m_attached = m_terminal >= 0
                 && umockdev_testbed_attach_ioctl(testbed.Get(), m_devNode.c_str(), m_handler, nullptr);
    g_main_context_pop_thread_default(m_context);

    GSource* tick = g_timeout_source_new(kTickMs);
    g_source_set_callback(tick, reinterpret_cast<GSourceFunc>(&EmulatedHidNode::OnTick), this, nullptr);
    g_source_attach(tick, m_context);
    // The context holds its own reference to the tick once it is attached.
    g_source_unref(tick);
    m_thread = std::thread([this] {
        g_main_context_push_thread_default(m_context);
        // Blocks until something is due; the tick or the destructor's wake-up brings it back to
        // look at m_stopping.
        while (!m_stopping)
            g_main_context_iteration(m_context, TRUE);
        g_main_context_pop_thread_default(m_context);
    });
}

EmulatedHidNode::~EmulatedHidNode()
{
    // Detached while the thread still turns, so that its listener can end.
    if (m_attached)
        umockdev_testbed_detach_ioctl(m_testbed.Get(), m_devNode.c_str(), nullptr);
    // Set before the wake-up, or the loop could wake, find it still false and block again. The
    // join comes before the context is released because the thread uses it to the end.
    m_stopping = true;
    g_main_context_wakeup(m_context);
    m_thread.join();
    g_object_unref(m_handler);
    g_main_context_unref(m_context);
}

int EmulatedHidNode::OnWrite(_UMockdevIoctlBase*, _UMockdevIoctlClient* client, void* self)
{
    auto* node = static_cast<EmulatedHidNode*>(self);
    guint8* bytes = nullptr;
    gint size = 0;
    umockdev_ioctl_data_retrieve(umockdev_ioctl_client_get_arg(client), &bytes, &size);
    node->m_output(std::span<const BYTE>(bytes, static_cast<size_t>(size)));
    g_free(bytes);
    umockdev_ioctl_client_complete(client, size, 0);
    // The report just written may have a reply ready at once, so it is staged without waiting for
    // the tick.
    node->StageInput();
    return TRUE;
}

int EmulatedHidNode::OnRead(_UMockdevIoctlBase*, _UMockdevIoctlClient* client, void* self)
{
    auto* node = static_cast<EmulatedHidNode*>(self);
    std::lock_guard<std::recursive_mutex> lock(node->m_stageMutex);
    // The node's own read takes the byte that made it readable.
    int error = 0;
    umockdev_ioctl_client_execute(client, &error, nullptr);
    // The marker is gone, so the next staged report needs a new one. The lock keeps StageInput()
    // from writing one in between.
    node->m_marked = false;
    UMockdevIoctlData* buffer = umockdev_ioctl_client_get_arg(client);
    if (!node->m_hasStaged) {
        umockdev_ioctl_client_complete(client, -1, EAGAIN);
        return TRUE;
    }
    // A report without its id, cut to the reader's buffer as the driver does.
    const gint size = std::min<gint>(kHidReportData, static_cast<gint>(buffer->data_len));
    // The + 1 skips the report id. A reader with a 10-byte buffer gets the first 10 data bytes,
    // and the rest of the report is dropped with it.
    umockdev_ioctl_data_update(buffer, 0, node->m_staged.data() + 1, size);
    node->m_hasStaged = false;
    umockdev_ioctl_client_complete(client, size, 0);
    // Locks m_stageMutex a second time on this thread, which is why the mutex is recursive.
    node->StageInput();
    return TRUE;
}

int EmulatedHidNode::OnTick(void* self)
{
    static_cast<EmulatedHidNode*>(self)->StageInput();
    return G_SOURCE_CONTINUE;
}

void EmulatedHidNode::StageInput()
{
    std::lock_guard<std::recursive_mutex> lock(m_stageMutex);
    // The source is asked only when the slot is empty, so an unread report is never overwritten
    // and the order is kept.
    if (!m_hasStaged)
        m_hasStaged = m_input(m_staged);
    if (m_hasStaged && !m_marked) {
        const char mark = 1;
        // If the byte is not taken, m_marked stays false and the next call tries again.
        m_marked = write(m_terminal, &mark, 1) == 1;
    }
}
