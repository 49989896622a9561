/*
 * Defines the one shared reader state; resetting assigns a fresh value.
 */
#include "model/HexReaderState.h"

HexReaderState g_hexReader;

void ResetTransferState() { g_hexReader = HexReaderState{}; }
