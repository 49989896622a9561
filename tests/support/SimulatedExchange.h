#pragma once
// One exchange between the link's command object and the simulated device, as
// the workers run it: the head record goes to the device, and what the device
// answers goes to the parser. Each returns what the parser last returned (1:
// a frame answered the head record), or 0 when nothing was queued or answered.

#include "link/KTVCommand.h"
#include "tests/support/DeviceSimulator.h"

// In 65-byte reports; the device's reports are parsed until one completes a
// frame or the device has none ready.
int ExchangeOverHid(CKTVCommand& command, DeviceSimulator& device);
// As one stream write and one read of the whole answer.
int ExchangeOverStream(CKTVCommand& command, DeviceSimulator& device);
