#pragma once
// Builders of the frames the program sends. Each takes its bytes from the
// parameter image or the system records at the moment of the call, builds the
// frame in a buffer of its own (builds on different threads never mix) and
// returns it in a new send record for the caller to queue. A builder asked for
// a block, channel, item or preset that the images do not hold returns no record.

#include <memory>
#include <span>

#include "model/DeviceFrame.h"
#include "model/SendData.h"

// A record carrying the frame of the header and payload.
std::unique_ptr<CSendData> NewFrameRecord(const FrameHeader& header, std::span<const BYTE> payload);

// One 8-byte item of a live block, written (24 bytes). Output frames carry the
// link flag for the bands, the crossover and the mix. Type BLOCK_POLL gives the
// status poll instead: a read of the level readings.
std::unique_ptr<CSendData> BuildItemFrame(int type, int channel, int item);

// A whole block written to device preset `preset`: from the live image, or
// else from stored preset `preset`; an effect block not from the live image
// comes from stored preset `preset` when fromStoredPreset is set, else from
// effect group `preset`. Of the effect block only its first 96 bytes travel.
std::unique_ptr<CSendData> BuildBlockFrame(int preset, int type, int channel, int fromLive, int fromStoredPreset);

// A read request for a block (24 bytes). The item byte is the preset-memory
// mark, except for a live read of a stored preset, which carries 0.
std::unique_ptr<CSendData> BuildBlockReadFrame(BYTE preset, BYTE type, BYTE channel, int live, int spareFlag = 0);

// A read request for a system item (24 bytes). A device scan asks the given
// id and carries it as its one payload byte (17 bytes).
std::unique_ptr<CSendData> BuildSystemReadFrame(BYTE item, BYTE preset, BYTE deviceId);

// A system item written, with the payload of its system record. Items that
// are only read have no such frame.
std::unique_ptr<CSendData> BuildSystemFrame(int item, int preset);
