#pragma once
// The numeric field of the editor pages: an edit control holding one integer
// value of a NumEditType. It shows the value as its type formats it in the
// current language, takes a typed text when it loses the focus, shows it in
// its canonical form and tells its page with a command notification.

#include "controls/NumEditValue.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/Edit.h"

class CNumEdit : public CEdit {
public:
    CNumEdit();

    // Stores both and shows the value anew.
    void SetType(NumEditType type, const CString& label);
    NumEditType GetType() const { return m_value.GetType(); }
    // Sets the value to min; the text stays until the next UpdateText (the
    // spin's SetRange32 calls it).
    void SetRange(int min, int max) { m_value.SetRange(min, max); }
    // Outside the range nothing changes at all.
    void SetValue(int v);
    // Takes a typed, not yet committed text first when it lies in the range.
    int GetValue();
    int IsDirty() const { return m_value.IsDirty() ? 1 : 0; }
    void SetDirty(int dirty) { m_value.SetDirty(dirty != 0); }
    void SetScale(double scale) { m_value.SetScale(scale); }
    void SetOffset(double offset) { m_value.SetOffset(offset); }
    void SetTemperature(int code);
    // The coloured background, RGB(137, 172, 209), on or off.
    void EnableColor(BOOL on);

    // Shows the value as the type formats it (NET_NONE leaves the text).
    virtual BOOL UpdateText();

protected:
    afx_msg void OnUpdate();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    std::optional<CString> FormatText() const;
    void ParseTextSilently();
    CString WindowText() const;

    NumEditValue m_value;
    COLORREF m_backgroundColor = RGB(137, 172, 209);
    CBrush m_backgroundBrush;
    BOOL m_colorOn = FALSE;
};
