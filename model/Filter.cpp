#include "model/Filter.h"

#include <cmath>

#include "model/BiquadSection.h"
#include "model/FilterSlider.h"
#include "model/ModelLock.h"
#include "model/SessionFlags.h"
#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CFilter, CObject, 1)

CFilter::CFilter()
{
    FlatResponse(m_response);
}

void CFilter::Serialize(CArchive& ar)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    if (ar.IsStoring()) {
        ar << m_type << m_freq << m_sendFreq << m_gain << m_forcedBypass << m_bandOff << m_bandwidth << m_family
           << m_slope << m_item;
        return;
    }
    // Read everything before changing anything: a short archive throws.
    int type, freq, sendFreq, forcedBypass, bandOff, family, slope, item;
    double gain, bandwidth;
    ar >> type >> freq >> sendFreq >> gain >> forcedBypass >> bandOff >> bandwidth >> family >> slope >> item;
    m_type = type;
    m_freq = freq;
    m_sendFreq = sendFreq;
    m_gain = gain;
    m_forcedBypass = forcedBypass;
    m_bandOff = bandOff;
    m_bandwidth = bandwidth;
    m_family = family;
    m_slope = slope;
    m_item = item;
    Layout();
    RecalcResponse();
}

void CFilter::Mark() { m_pending = g_deviceOnline; }

void CFilter::Layout()
{
    if (m_isBand) LayoutBandHandle();
    else LayoutXoverHandle();
}

void CFilter::SetFreq(int freq, int byUser)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    m_freq = freq;
    if (!byUser) {
        m_sendFreq = freq;
    } else {
        // Offline the device sees nothing, so there is nothing to ramp.
        if (!g_deviceOnline) m_sendFreq = freq;
        if (m_sendFreq == 0) m_sendFreq = 20;
        // An upward jump of two times or more is left to StepSendFreq.
        if (m_freq / m_sendFreq < 2) m_sendFreq = m_freq;
        if (!m_isBand && m_slider) m_slider->SetTableValue(freq);
    }
    Layout();
    RecalcResponse();
    if (byUser) Mark();
}

void CFilter::StepSendFreq(int pendingValue)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    if (m_sendFreq == m_freq) {
        m_pending = pendingValue;
        return;
    }
    if (m_freq <= 0 || m_sendFreq <= 0) m_sendFreq = m_freq;  // no octave steps from or to such values
    else if (m_freq / m_sendFreq >= 2) m_sendFreq *= 2;
    else if (static_cast<double>(m_freq) / m_sendFreq <= 0.5) m_sendFreq /= 2;
    else m_sendFreq = m_freq;
    m_pending = 1;
}

void CFilter::SetSlope(int slope, int byUser)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    m_slope = slope;
    RecalcResponse();
    if (byUser) Mark();
}

void CFilter::SetFamily(int family, int byUser)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    m_family = family;
    RecalcResponse();
    if (byUser) Mark();
}

void CFilter::SetType(int type)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    m_type = type;
    if (type == FILTER_LPF) m_sendFreq = 20000;
    RecalcResponse();
    Mark();
}

// A low shelf stays at or below 2000 Hz, a high shelf at or above; the send
// frequency follows through the ramp.
void CFilter::ApplyShelf(int type, int slope)
{
    m_type = type;
    m_slope = slope;
    if (type == FILTER_LOW_SHELF && m_freq > 2000) m_freq = 2000;
    if (type == FILTER_HIGH_SHELF && m_freq < 2000) m_freq = 2000;
}

void CFilter::SetShelfMode(int mode)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    if (mode == 0) m_type = FILTER_PEQ;
    else if (mode == 1 || mode == 2) ApplyShelf(FILTER_LOW_SHELF, mode - 1);
    else if (mode == 3 || mode == 4) ApplyShelf(FILTER_HIGH_SHELF, mode - 3);
    LayoutBandHandle();
    RecalcResponse();
    Mark();
}

void CFilter::SetLowShelf(int slope) { SetShelfMode(slope == 0 || slope == 1 ? 1 + slope : -1); }

void CFilter::SetHighShelf(int slope) { SetShelfMode(slope == 0 || slope == 1 ? 3 + slope : -1); }

void CFilter::SetGainIndex(int index)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    m_gain = index * 0.1 - 20;
    if (m_gain != 0) {
        m_bandOff = 0;
        m_forcedBypass = 0;
    } else {
        m_bandOff = 1;
    }
    if (m_isBand) LayoutBandHandle();
    RecalcResponse();
    Mark();
}

void CFilter::SetGain(double gain)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    m_gain = gain;
    if (m_isBand) LayoutBandHandle();
    RecalcResponse();
    Mark();
}

void CFilter::SetBandwidthIndex(int index) { SetBandwidth(index * 0.01 + 0.05); }

void CFilter::SetBandwidth(double octaves)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    m_bandwidth = octaves;
    if (m_isBand) LayoutBandwidthHandles();
    RecalcResponse();
    Mark();
}

void CFilter::SetBandOff(int off)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    if (m_forcedBypass) {
        m_forcedBypass = 0;
        if (m_gain == 0) return;
    } else if (m_bandOff == off || m_gain == 0) {
        return;
    }
    m_bandOff = off;
    if (!off) m_forcedBypass = 0;
    Layout();
    RecalcResponse();
    Mark();
}

void CFilter::ForceBypass(int on)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    if (on) {
        m_savedForcedBypass = m_forcedBypass;
        m_forcedBypass = 1;
    } else {
        m_forcedBypass = m_savedForcedBypass;
    }
    if (!m_bandOff) {
        Layout();
        RecalcResponse();
    }
}

void CFilter::ResetBand(int freq)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    m_freq = freq;
    m_sendFreq = freq;
    m_bandwidth = 0.4795;
    m_gain = 0;
    m_bandOff = 1;
    LayoutBandHandle();
    RecalcResponse();
}

void CFilter::CopyFrom(const CFilter& other)
{
    const CModelLock lock;  // one step against the scheduler on the worker
    m_type = other.m_type;
    m_freq = other.m_freq;
    m_sendFreq = other.m_freq;
    m_gain = other.m_gain;
    m_bandOff = other.m_bandOff;
    m_forcedBypass = other.m_forcedBypass;
    m_bandwidth = other.m_bandwidth;
    m_family = other.m_family;
    m_slope = other.m_slope;
    Layout();
    RecalcResponse();
}

// floor rather than truncation keeps out-of-range codes from a device or a
// file unchanged when they are packed again; in range both are the same.
int CFilter::GetGainIndex() const
{
    if (IsBypassed()) return 200;
    return static_cast<int>(std::floor((m_gain + 20) * 10 + 0.5));
}

int CFilter::GetBandwidthIndex() const
{
    return static_cast<int>(std::floor((m_bandwidth - 0.05) / 0.01 + 0.05));
}

int CFilter::GetShelfMode() const
{
    if (m_type == FILTER_LOW_SHELF) return 1 + m_slope;
    if (m_type == FILTER_HIGH_SHELF) return 3 + m_slope;
    return 0;
}
