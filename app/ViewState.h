#pragma once
// What the main view shares with the delay windows.

// The delay unit of the read-outs: 0 milliseconds, 1 inches, 2 centimetres.
extern int g_delayUnit;
