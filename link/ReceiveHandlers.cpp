// What the link does when a preset, all presets or an effect group have arrived.
#include <algorithm>
#include <cstring>

#include "link/BulkTransfers.h"
#include "link/LinkMessages.h"
#include "link/LinkSession.h"
#include "link/AuxNotifyWindow.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "platform/core/MessagePost.h"

namespace {

// Output 0's name carries it when the data was sent as a program, the
// program number after it.
constexpr char kProgramTag[4] = {'4', '0', 'K', 'E'};

}  // namespace

int CBulkTransfers::GetProgramTag() const
{
    CSingleLock lock(&g_linkLock, TRUE);
    const BYTE* name = g_liveImage.outputs[0].name;
    return std::memcmp(name, kProgramTag, sizeof kProgramTag) == 0 ? name[sizeof kProgramTag] : 0;
}

void CBulkTransfers::SetProgramTag(int p)
{
    CSingleLock lock(&g_linkLock, TRUE);
    BYTE* name = g_liveImage.outputs[0].name;
    std::copy(std::begin(kProgramTag), std::end(kProgramTag), name);
    name[sizeof kProgramTag] = static_cast<BYTE>(p);
}

void CBulkTransfers::OnPresetReceived(int preset)
{
    int value = preset;
    if (const HWND aux = g_auxNotifyWindow) {
        value = GetProgramTag();
        PostMessage(aux, WM_LINK_PRESET_RECEIVED, static_cast<WPARAM>(value), 0);
    }
    if (CKTV_Data* data = m_session.GetData()) {
        // The worker writes the image while it parses, under this lock.
        CSingleLock lock(&g_linkLock, TRUE);
        data->UnpackAll(g_liveImage, value);
    }
    g_deviceOnline = 1;
    g_transferBusy = 0;
}

void CBulkTransfers::OnAllPresetsReceived() { g_transferBusy = 0; }

void CBulkTransfers::OnEffectReceived()
{
    if (CKTV_Data* data = m_session.GetData()) {
        CSingleLock lock(&g_linkLock, TRUE);
        data->GetEffect()->UnpackAll(g_liveImage.effect);
    }
}

void CBulkTransfers::OnTransferDone() { g_transferBusy = 0; }
