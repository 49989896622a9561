/*
 * Installs a message box function that stores each box and returns the preset answer, then
 * reinstates the previous function on destruction. One mutex guards the list and the answer, so
 * boxes may come from other threads while a test reads.
 */
#include "tests/support/MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder(int answer) : m_answer(answer)
{
    m_previous = SetMessageBoxFunction([this](const CString& text, const CString& caption, UINT type) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_boxes.push_back({text, caption, type});
        return m_answer;
    });
}

// Recorders that overlap must end in reverse order, or an older function is put back too early.
MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxFunction(m_previous); }

std::vector<RecordedBox> MessageBoxRecorder::Boxes() const
{
    // The copy is made under the lock, so later boxes do not change it.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_boxes;
}

std::vector<CString> MessageBoxRecorder::Texts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<CString> texts;
    for (const RecordedBox& box : m_boxes)
        texts.push_back(box.text);
    return texts;
}

size_t MessageBoxRecorder::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_boxes.size();
}

void MessageBoxRecorder::SetAnswer(int answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answer = answer;
}
