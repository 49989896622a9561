#include "res/DialogTemplate.h"
#include "res/LinkDialogTemplates.h"

namespace {

const DialogTemplate* const kTemplates[] = {&kUpgradeDlgTemplate, &kConnectDlgTemplate, &kDeviceDlgTemplate};

}  // namespace

// The program's windows list their templates here as they are built.
std::span<const DialogTemplate* const> DialogTemplates()
{
    return kTemplates;
}
