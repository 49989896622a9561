#pragma once
// The device's side of reception: cuts whole frames out of the bytes the host
// sends, across reports or stream chunks. Zero padding between frames is
// skipped; bytes that start no frame, and frames whose length, checksum or end
// byte is wrong, count as bad frames.

#include <span>
#include <vector>

#include "platform/core/WinTypes.h"

class FrameAssembler {
public:
    // The frames that these bytes complete, each whole from its sync on.
    std::vector<std::vector<BYTE>> Add(std::span<const BYTE> bytes);
    int BadFrames() const { return m_badFrames; }

private:
    // Drops a byte that starts no frame; a run of them is one bad frame.
    void DropStrayByte();

    std::vector<BYTE> m_pending;
    int m_badFrames = 0;
    bool m_inStrayRun = false;
};
