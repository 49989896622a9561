#include "res/ChannelLinkTemplates.h"
#include "res/CloudTemplates.h"
#include "res/CompactPageTemplate.h"
#include "res/DelayManagerTemplate.h"
#include "res/DialogTemplate.h"
#include "res/EffectPageTemplate.h"
#include "res/HelpTemplate.h"
#include "res/InputPageTemplates.h"
#include "res/LinkDialogTemplates.h"
#include "res/LinkTemplates.h"
#include "res/OutputPageTemplate.h"
#include "res/PresetRecallTemplates.h"
#include "res/ProgramTemplate.h"
#include "res/ReportDialogTemplates.h"
#include "res/ShellTemplates.h"
#include "res/SubwooferPageTemplate.h"
#include "res/SystemPageTemplate.h"
#include "res/SystemWindowTemplate.h"
#include "res/VolumePageTemplate.h"
#include "res/TabHostTemplate.h"

namespace {

const DialogTemplate* const kTemplates[] = {
    &kMainFormTemplate,
    &kTransferBoxTemplate,
    &kMonitorTemplate,
    &kUpgradeDlgTemplate,
    &kConnectDlgTemplate,
    &kDeviceDlgTemplate,
    &kAboutBoxTemplate,
    &kCaptionViewTemplate,
    &kOutputPageTemplate,
    &kCloudWindowTemplate,
    &kCloudLoginTemplate,
    &kDataViewDlgTemplate,
    &kDataModeDlgTemplate,
    &kProgramDlgTemplate,
    &kHelpTemplate,
    &kDelayManagerTemplate,
    &kEffectPageTemplate,
    &kPresetRecallTemplate,
    &kAccessGateTemplate,
    &kCloudUploadTemplate,
    &kSubwooferPageTemplate,
    &kSystemPageTemplate,
    &kVolumePageTemplate,
    &kSystemWindowTemplate,
    &kPairLinkTemplate,
    &kWholeCarLinkTemplate,
    &kMicPageTemplate,
    &kMusicPageTemplate,
    &kCompactPageTemplate,
    &kTabHostTemplate,
};

}  // namespace

// The program's windows list their templates here, one line each.
std::span<const DialogTemplate* const> DialogTemplates()
{
    return kTemplates;
}
