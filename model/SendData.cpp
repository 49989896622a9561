/*
 * Cuts a stored frame into zero-padded 64-byte USB reports and answers whether the record is
 * finished. Over USB the answers follow the read position; on the other links only the flags
 * count.
 */
#include "model/SendData.h"

#include <algorithm>

#include "model/LinkState.h"

void CSendData::SetFrame(std::vector<BYTE> frame)
{
    m_frame = std::move(frame);
    m_position = 0;
}

int CSendData::NextReport(HidReport& report)
{
    if (m_position >= GetLength())
        return 0;
    report.fill(0);
    // A 100-byte frame gives reports of 64 and 36 data bytes, then 0.
    const int count = std::min(kHidReportData, GetLength() - m_position);
    std::copy_n(m_frame.begin() + m_position, count, report.begin() + 1);
    m_position += count;
    return 1;
}

int CSendData::HasMoreToSend() const
{
    if (g_linkMode == LINK_USB)
        return m_position < GetLength() ? 1 : 0;
    return m_pending;
}

int CSendData::IsDone() const
{
    return (g_linkMode != LINK_USB || m_position == GetLength()) ? m_doneNotify : 0;
}

int CSendData::IsBatchEnd() const
{
    return (g_linkMode != LINK_USB || m_position >= GetLength()) ? m_batchEndNotify : 0;
}
