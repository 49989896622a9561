#pragma once
// Records every box that code below the windows shows, and answers it.

#include <mutex>
#include <vector>

#include "platform/core/MessageBoxHook.h"

struct RecordedBox {
    CString text;
    CString caption;
    UINT type = 0;
};

class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(int answer = IDOK);
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<RecordedBox> Boxes() const;
    // Only the texts, in order.
    std::vector<CString> Texts() const;
    size_t Count() const;
    void SetAnswer(int answer);

private:
    mutable std::mutex m_mutex;
    std::vector<RecordedBox> m_boxes;
    int m_answer;
    MessageBoxFunction m_previous;
};
