#include "res/CloudTemplates.h"
#include "res/DialogTemplate.h"
#include "res/EffectPageTemplate.h"
#include "res/LinkDialogTemplates.h"
#include "res/LinkTemplates.h"
#include "res/OutputPageTemplate.h"
#include "res/SubwooferPageTemplate.h"
#include "res/ReportDialogTemplates.h"
#include "res/ShellTemplates.h"

namespace {

const DialogTemplate* const kTemplates[] = {&kMainFormTemplate,  &kTransferBoxTemplate, &kMonitorTemplate,
                                            &kUpgradeDlgTemplate, &kConnectDlgTemplate,  &kDeviceDlgTemplate,
                                            &kAboutBoxTemplate,   &kCaptionViewTemplate, &kOutputPageTemplate,
                                            &kCloudWindowTemplate, &kCloudLoginTemplate,  &kDataViewDlgTemplate,
                                            &kDataModeDlgTemplate, &kEffectPageTemplate,
                                            &kSubwooferPageTemplate};

}  // namespace

// The program's windows list their templates here as they are built.
std::span<const DialogTemplate* const> DialogTemplates()
{
    return kTemplates;
}
