#pragma once
// Plays the device behind an emulated hidraw node, one report per read() and
// per write() as the kernel's hidraw driver keeps them: umockdev hands each
// read and write on the node to this handler (the node itself is a
// pseudo-terminal, a byte stream). A read finds the next input report the
// device has ready; the node is made readable, for poll(), while one waits.
// The handler runs on a thread of its own (and umockdev may call it from another).

#include <atomic>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "model/SendData.h"
#include "tests/link/emulated/UsbTestbed.h"

struct _GMainContext;
struct _UMockdevIoctlBase;
struct _UMockdevIoctlClient;

class EmulatedHidNode {
public:
    // Every output report, report id first.
    using OutputSink = std::function<void(std::span<const BYTE> report)>;
    // The next input report the device has ready (id in byte 0); false when none is.
    using InputSource = std::function<bool(HidReport& report)>;

    EmulatedHidNode(UsbTestbed& testbed, const EmulatedTuner& tuner, OutputSink output, InputSource input);
    ~EmulatedHidNode();
    EmulatedHidNode(const EmulatedHidNode&) = delete;
    EmulatedHidNode& operator=(const EmulatedHidNode&) = delete;

    bool Attached() const { return m_attached; }

private:
    static int OnWrite(_UMockdevIoctlBase*, _UMockdevIoctlClient* client, void* self);
    static int OnRead(_UMockdevIoctlBase*, _UMockdevIoctlClient* client, void* self);
    static int OnTick(void* self);
    // Stages the next ready report and marks the node readable while one is staged.
    void StageInput();

    UsbTestbed& m_testbed;
    const std::string m_devNode;
    OutputSink m_output;
    InputSource m_input;
    int m_terminal;  // the controlling side of the node's pseudo-terminal
    _GMainContext* m_context;
    _UMockdevIoctlBase* m_handler;
    bool m_attached = false;
    // Reads, writes and the tick do not always come on one thread.
    std::recursive_mutex m_stageMutex;
    HidReport m_staged{};
    bool m_hasStaged = false;
    bool m_marked = false;  // a byte waits on the terminal
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;  // last: starts when the rest is ready
};
