#pragma once
// The program's one dialog background brush, made on first use from the
// model's colour: the dialogs and pages return it from their colour handler.

#include "platform/ui/GdiTypes.h"

HBRUSH DialogBackgroundBrush();
