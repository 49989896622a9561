#pragma once
// The value side of the numeric edit: its type, range, scale, stored value and
// dirty flag, with the rules for setting, reading and committing the value.
// The edit control keeps one and only moves text between it and the window.

#include "controls/NumEditType.h"

class NumEditValue {
public:
    NumEditType GetType() const { return m_type; }
    void SetType(NumEditType type, const CString& label);
    // Sets the value to the new minimum as well.
    void SetRange(int min, int max);
    // Outside the range nothing changes; returns whether the value was taken.
    bool SetValue(int v);
    int GetValue() const { return m_field.value; }
    void SetScale(double scale) { m_field.scale = scale; }
    void SetOffset(double offset) { m_field.offset = offset; }
    void SetTemperature(int code) { m_field.temperature = code; }

    // Set when the user has typed; cleared only by ReadTypedValue.
    bool IsDirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }

    // The value while the field shows text: a typed text is taken first when it
    // lies inside the range (without rewriting or telling anyone), and the
    // dirty flag is cleared.
    int ReadTypedValue(const char* text);

    // The commit when the field loses the focus. Returns true when it stored a
    // typed value, so the field must show it anew and tell its page. Text the
    // user did not modify changes nothing, except that the frequency types
    // still take its number quietly.
    bool Commit(const char* text);

    // The text for the value; none for a type that leaves the text alone.
    std::optional<CString> Text(bool chinese) const { return FormatNumEditText(m_type, m_field, chinese); }

    const NumEditField& Field() const { return m_field; }

private:
    NumEditType m_type = NET_DELAY_MS;
    NumEditField m_field;
    bool m_dirty = false;
};
