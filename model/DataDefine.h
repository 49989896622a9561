#pragma once
// The model's shared definitions: the parameter image and its block layouts,
// the shared globals, the lookup tables and conversions, and the frame builders.
#include "platform/core/WinTypes.h"
#include "model/LookupTables.h"
#include "model/ValueConversions.h"
