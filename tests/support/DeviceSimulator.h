#pragma once
// The device's side of the link for tests: it takes the host's reports or
// stream bytes, checks and records every frame, applies writes to its own
// memory and answers them with acknowledgements, answers reads with data
// replies, and misbehaves as scripted. Not thread-safe: the HID adapter locks.

#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "model/DeviceFrame.h"
#include "model/SendData.h"
#include "tests/support/FrameAssembler.h"
#include "tests/support/ReplyPlan.h"
#include "tests/support/SimulatedMemory.h"

struct ReceivedRequest {
    FrameHeader header;
    std::vector<BYTE> payload;
};

class DeviceSimulator {
public:
    // Host to device: one output report (report id first), or stream bytes.
    void WriteReport(std::span<const BYTE> report);
    void WriteBytes(std::span<const BYTE> bytes);

    // Device to host: the next input report that is ready (false: none), or
    // every ready answer byte as a stream.
    bool ReadReport(HidReport& report);
    std::vector<BYTE> ReadBytes();
    // Answers still to be read, ready or delayed.
    bool HasPendingReply() const { return !m_replies.empty(); }
    // Forgets every answer not yet read (the host purged its input).
    void DiscardReplies() { m_replies.clear(); }

    void Script(ReplyPlan plan) { m_plans.push_back(std::move(plan)); }
    int ScriptedPlansLeft() const { return static_cast<int>(m_plans.size()); }

    // Sees every valid frame once it has been answered (a loader following
    // the firmware packets, a transport that restarts after one).
    using FrameObserver = std::function<void(const ReceivedRequest&)>;
    void SetFrameObserver(FrameObserver observer) { m_observer = std::move(observer); }

    // Every valid frame received, in order, and the count of bad ones.
    const std::vector<ReceivedRequest>& Received() const { return m_received; }
    int BadFrames() const { return m_assembler.BadFrames() + m_unplaced; }

    SimulatedMemory memory;

private:
    struct PendingReply {
        std::vector<BYTE> frame;
        LONGLONG readyAt = 0;
        int emptyReportsBefore = 0;
        size_t sent = 0;
    };

    void Receive(std::span<const BYTE> bytes);
    void Answer(const ReceivedRequest& request);
    ReplyPlan TakePlan(const FrameHeader& request);
    // The answer's payload, after applying a write; false when the request
    // addresses nothing the device keeps.
    bool Serve(const ReceivedRequest& request, std::vector<BYTE>& payload);
    bool ServeBlock(const ReceivedRequest& request, std::vector<BYTE>& payload);
    bool ServeSystem(const ReceivedRequest& request, std::vector<BYTE>& payload);
    void Queue(std::vector<BYTE> frame, const ReplyPlan& plan);
    bool Ready(const PendingReply& reply) const;

    FrameAssembler m_assembler;
    std::vector<ReceivedRequest> m_received;
    int m_unplaced = 0;
    std::deque<ReplyPlan> m_plans;
    std::deque<PendingReply> m_replies;
    FrameObserver m_observer;
};
