#pragma once
// The records waiting to be sent, first in first out. It owns them.

#include <deque>
#include <memory>

#include "model/SendData.h"

class CSendDataQueue {
public:
    void Append(std::unique_ptr<CSendData> record) { m_records.push_back(std::move(record)); }
    // The head, or nullptr when the queue is empty.
    CSendData* Head() const { return m_records.empty() ? nullptr : m_records.front().get(); }
    // Deletes the head; nothing when the queue is empty.
    void RemoveHead()
    {
        if (!m_records.empty())
            m_records.pop_front();
    }
    void RemoveAll() { m_records.clear(); }
    int GetCount() const { return static_cast<int>(m_records.size()); }

private:
    std::deque<std::unique_ptr<CSendData>> m_records;
};
