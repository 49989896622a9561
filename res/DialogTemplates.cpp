#include "res/DialogTemplate.h"
#include "res/LinkTemplates.h"

namespace {

const DialogTemplate* const kTemplates[] = {&kMainFormTemplate, &kTransferBoxTemplate, &kMonitorTemplate};

}  // namespace

// The program's windows list their templates here as they are built.
std::span<const DialogTemplate* const> DialogTemplates()
{
    return kTemplates;
}
