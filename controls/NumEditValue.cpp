/*
 * Stores the number behind a numeric field and decides when text may replace it. Parsing yields an
 * optional, so refused text leaves the last value standing.
 */
#include "controls/NumEditValue.h"

void NumEditValue::SetType(NumEditType type, const CString& label)
{
    m_type = type;
    m_field.label = label;
}

void NumEditValue::SetRange(int min, int max)
{
    m_field.min = min;
    m_field.max = max;
    m_field.value = min;
}

bool NumEditValue::SetValue(int v)
{
    if (v < m_field.min || v > m_field.max)
        return false;
    m_field.value = v;
    return true;
}

int NumEditValue::ReadTypedValue(const char* text)
{
    if (m_dirty) {
        if (const std::optional<int> v = ParseNumEditTextSilently(m_type, m_field, text))
            m_field.value = *v;
        // Cleared even when the text was refused, so a later Commit of it returns early unless the
        // type also takes unmodified text.
        m_dirty = false;
    }
    return m_field.value;
}

bool NumEditValue::Commit(const char* text)
{
    if (!m_dirty && !CommitsUnmodifiedText(m_type))
        return false;
    const std::optional<int> v = CommitNumEditText(m_type, m_field, text);
    if (!v)
        return false;
    m_field.value = *v;
    return m_dirty;
}
