#pragma once
// The transfers that move more than one change at a time: reading the
// device's settings and presets, sending all presets or one program, storing
// an effect group and resending one channel. Each queues its records under
// g_linkLock (taken here; the lock is recursive, so callers may hold it too),
// numbers them for the transfer bars, and asks the view to show the transfer
// box until the reply to the batch's last record ends it. Nothing is queued
// while the link is not connected.

#include <array>
#include <memory>

#include "model/BlockLayouts.h"
#include "model/SendData.h"
#include "platform/core/WinTypes.h"

class CLinkSession;

// Presets 1..10 are the ones that the bulk transfers move.
constexpr int kBulkPresetCount = 10;
// The music input's channel byte in frames.
constexpr BYTE kMusicChannel = 2;

class CBulkTransfers {
public:
    explicit CBulkTransfers(CLinkSession& session) : m_session(session) {}

    // The progress position of the next record of a batch.
    void SetTransferCounter(int counter) { m_counter = counter; }
    int GetTransferCounter() const { return m_counter; }

    // full 0: the identity read; 1: the mode, the names of presets 1..10 and
    // the system read list, numbered on from the counter.
    void ReadSystemBlocks(int full);
    // p 0: the live data (the counter goes on); else recalls stored preset p.
    void ReadPreset(int p);
    // Presets 1..10 into the stored images (the view has chosen the file that
    // they are saved into). 1 when queued.
    int ReadAllPresets();
    // The live image and stored presets 1..10.
    void SendAllPresets();
    void SendProgram(int p, int fromFile);
    // The live effect block as effect group p.
    void SaveToDevicePreset(int p, int pack);

    void ResetMicChannel(int ch);
    void ResetMusicChannel(int ch);
    // shown: what the view's IsShownChannel(ch) gives; non-zero, the reply
    // ends a transfer the box shows.
    void ResetOutputChannel(int ch, int shown);
    void ResendOutputChannel(int ch);
    void ResendOutputGain(int ch);
    void ResetEffect(int ch);
    void MuteLinkedOutputs(int ch, int on);

    // The program number when output 0's name carries the program tag, else 0.
    int GetProgramTag() const;
    void SetProgramTag(int p);

    // Receive handlers; the view refreshes its windows after them.
    void OnPresetReceived(int preset);
    void OnAllPresetsReceived();
    void OnEffectReceived();
    void OnTransferDone();
    void OnEffectGroupsDone() {}

private:
    // How a batch member ends the transfer: not at all, or as the last
    // record (with the done or the batch-end notice).
    enum class Ending { None, Done, BatchEnd };
    // The record numbered for the bars and queued as a batch member; the
    // counter moves on past all but the last record.
    void QueueWithProgress(std::unique_ptr<CSendData> record, Ending ending = Ending::None);
    // The music block and the six output blocks of preset p; the last output
    // ends as given.
    void QueuePresetReads(int p, int live, Ending ending);
    // Bars 0..range at 0, the batch running, the transfer box shown
    // (blocking the main view when blockView is set, else the program dialog).
    void StartTransfer(int range, bool blockView);
    // The live mute bytes of the outputs saved and set to 0, or restored,
    // each output's basic item sent.
    void MuteLiveOutputs();
    void RestoreLiveOutputs(Ending ending);
    // The music block and the six output blocks written to preset `preset`.
    void QueueBlocks(int preset, int fromLive, Ending ending);
    bool Connected() const;

    CLinkSession& m_session;
    int m_counter = 0;
    std::array<BYTE, kOutputCount> m_savedMute{};
};
