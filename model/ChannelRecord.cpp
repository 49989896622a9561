#include "model/ChannelRecord.h"

#include "model/BlockAddress.h"
#include "model/DeviceImage.h"
#include "model/FrameBuilders.h"
#include "model/ItemPacking.h"

IMPLEMENT_DYNAMIC(CChannelRecord, CObject)

CChannelRecord::CChannelRecord(const ChannelLayout& layout, int channel, COLORREF color, ARGB colorARGB)
    : m_color(color), m_colorARGB(colorARGB), m_layout(layout), m_channel(channel)
{
}

CFilter* CChannelRecord::GetBand(int index) const
{
    return index >= 0 && index < m_eq.GetSize() ? m_eq.GetFilter(index) : nullptr;
}

void CChannelRecord::ForceBypassAll(int on)
{
    const CModelLock lock;
    for (int i = 0; i < GetBandCount(); ++i) m_eq.GetFilter(i)->ForceBypass(on);
}

int CChannelRecord::IsAllBypassed()
{
    int all = 1;
    for (int i = 0; i < GetBandCount(); ++i) all &= m_eq.GetFilter(i)->IsBypassed() ? 1 : 0;
    return m_allBypassed = all;
}

bool CChannelRecord::IsXoverDirty()
{
    const CModelLock lock;
    bool pending = false;
    for (CFilter* xover : {GetHPF(), GetLPF()}) {
        if (!xover->IsDirty()) continue;
        xover->StepSendFreq(0);
        pending = true;
    }
    return pending;
}

void CChannelRecord::StepAllFilters(int pending)
{
    for (int i = 0; i < m_eq.GetSize(); ++i) m_eq.GetFilter(i)->StepSendFreq(pending);
}

void CChannelRecord::SetGraphRect(const CRect& plot)
{
    m_curve.SetGraphRect(plot, m_eq);
    RecalcCurve();
}

bool CChannelRecord::SetBlockChannel(int channel)
{
    if (BlockBytes(g_liveImage, m_layout.blockType, channel).empty()) return false;
    m_channel = channel;
    return true;
}

BYTE* CChannelRecord::LiveBlock() const { return BlockBytes(g_liveImage, m_layout.blockType, m_channel).data(); }

std::unique_ptr<CSendData> CChannelRecord::ItemFrame(int item) const
{
    return BuildItemFrame(m_layout.blockType, m_channel, item);
}

void CChannelRecord::PackBands()
{
    auto* bands = reinterpret_cast<BandRecord*>(LiveBlock());
    for (int k = 0; k < EqBandCount(); ++k) PackBandRecord(bands[k], m_eq, k);
}

void CChannelRecord::UnpackBands(const BandRecord* bands)
{
    for (int k = 0; k < EqBandCount(); ++k) m_eq.UnpackBand(bands[k], k);
}

std::unique_ptr<CSendData> CChannelRecord::PackXover(int send)
{
    return PackItem(m_layout.xoverFrameItem, send, [this] {
        PackCrossover(*reinterpret_cast<CrossoverItem*>(LiveBlock() + m_layout.xoverItem * kItemSize), m_eq);
    });
}

std::unique_ptr<CSendData> CChannelRecord::PackBand(int index, int item)
{
    if (index < 0 || index >= EqBandCount()) return nullptr;
    return PackItem(item, 1, [&] { PackBandRecord(reinterpret_cast<BandRecord*>(LiveBlock())[index], m_eq, index); });
}

std::unique_ptr<CSendData> CChannelRecord::PackBlock(int preset)
{
    const CModelLock lock;
    PackAll();
    return BuildBlockFrame(preset, m_layout.blockType, m_channel, 1, 1);
}
