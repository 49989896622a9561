#include "platform/ui/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

// Fontconfig's set-up is safe to race with Qt's own first call: the
// configuration loaded second is dropped.
FontConfigWarmUp::FontConfigWarmUp() : m_worker([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { m_worker.join(); }
