// The edit control's class procedure: its messages, its default handling of
// typed characters, and its notifications.

#include <algorithm>

#include "platform/ui/ControlNotify.h"
#include "platform/ui/DispatchContext.h"
#include "platform/ui/EditMessages.h"
#include "platform/ui/EditWidgets.h"
#include "platform/ui/SynthesizedInput.h"
#include "platform/ui/TextOffsets.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Wnd.h"

namespace {

bool IsMultiLine(const WindowHost& host)
{
    return (host.style & ES_MULTILINE) != 0;
}

// Takes the selection's end as the caret; without a selection both ends are the cursor position.
int Caret(const EditAccess& edit)
{
    return edit.SelectionEnd();
}

// Converts both ends from Qt positions to UTF-8 byte offsets: with "é1" wholly selected, 0 to 2
// becomes 0 to 3. The optional out pointers get the full 32-bit values; the packed result has 16
// bits for each end, so larger offsets are capped at 65535 there and do not wrap.
LRESULT GetSelection(const EditAccess& edit, WPARAM startOut, LPARAM endOut)
{
    const QString text = edit.Content();
    const auto start = static_cast<DWORD>(Utf8Offset(text, edit.SelectionStart()));
    const auto end = static_cast<DWORD>(Utf8Offset(text, edit.SelectionEnd()));
    if (startOut)
        *reinterpret_cast<DWORD*>(startOut) = start;
    if (endOut)
        *reinterpret_cast<DWORD*>(endOut) = end;
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)),
                                         static_cast<WORD>(std::min<DWORD>(end, 0xFFFF))));
}

// Takes UTF-8 byte offsets in either order: in a text of ten bytes, 5 and 2 select 2 to 5. A
// negative or too large end becomes the text's length, so 1 and -1 select everything after the
// first byte.
void SetSelection(EditAccess& edit, int start, int end)
{
    const QString text = edit.Content();
    // Must come before the clamp below, which would turn -1 into 0. The selection collapses to the
    // caret and the end argument is ignored.
    if (start == -1) {
        edit.Select(Caret(edit), Caret(edit));
        return;
    }
    const int length = Utf8Offset(text, static_cast<int>(text.size()));
    if (end < 0 || end > length)
        end = length;
    start = std::clamp(start, 0, length);
    edit.Select(QtIndex(text, std::min(start, end)), QtIndex(text, std::max(start, end)));
}

void SetStyleBit(WindowHost& host, DWORD bit, bool on)
{
    // The style word changes first, because ApplyStyle hands it to ApplyEditStyle, which sets the
    // widget's properties from it.
    host.style = on ? (host.style | bit) : (host.style & ~bit);
    host.ApplyStyle();
}

// A double click selects the run of characters between spaces, as the
// system's edit does: a value such as "-6.5" is selected whole.
void SelectBetweenSpaces(EditAccess& edit)
{
    const QString text = edit.Content();
    int start = edit.SelectionStart();
    int end = edit.SelectionEnd();
    // The widget's own double-click selection is the seed; without one there is nothing to widen.
    if (start == end)
        return;
    // Both ends move outwards until a space or the end of the text. In "a -6.5 b" a selected "6",
    // 3 to 4, grows to 2 to 6.
    while (start > 0 && !text[start - 1].isSpace())
        --start;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    edit.Select(start, end);
}

// A typed character: control characters act, others go in when they may.
LRESULT TypeCharacter(WindowHost& host, EditAccess& edit, UINT character, LPARAM keyData)
{
    const bool multiLine = IsMultiLine(host);
    const bool editable = !(host.style & ES_READONLY);
    // Backspace skips EditAcceptsCharacter, whose digit test would refuse it in an ES_NUMBER edit.
    if (character == 0x08) {
        if (editable)
            PassSynthesizedInput(host, WM_CHAR, character, keyData);
        return 0;
    }
    // Enter and Tab are text only in an editable multi-line edit; elsewhere they are swallowed
    // without a beep.
    if (character == 0x0D || character == 0x09) {
        if (multiLine && editable)
            PassSynthesizedInput(host, WM_CHAR, character, keyData);
        return 0;
    }
    if (character < 0x20 || character == 0x7F)
        return 0;
    if (!EditAcceptsCharacter(host, edit, character)) {
        MessageBeep(0);
        return 0;
    }
    // ES_UPPERCASE wins when both bits are set. A case change can yield several characters, of
    // which the first is kept: "ß" becomes "SS" in upper case, so one "S" goes in.
    if (host.style & (ES_UPPERCASE | ES_LOWERCASE)) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
        const QString cased = (host.style & ES_UPPERCASE) ? one.toUpper() : one.toLower();
        character = cased.isEmpty() ? character : cased.toUcs4().front();
    }
    PassSynthesizedInput(host, WM_CHAR, character, keyData);
    return 0;
}

}  // namespace

// Builds the text as it would be after the key press, with the selection replaced, and measures
// that copy. With a limit of 4 and "1234" in the edit, a further "5" is refused, but typing it
// over a selected "4" is accepted.
bool EditAcceptsCharacter(const WindowHost& host, const EditAccess& edit, UINT character)
{
    if (host.style & ES_READONLY)
        return false;
    if ((host.style & ES_NUMBER) && !(character >= '0' && character <= '9'))
        return false;
    QString text = edit.Content();
    const int start = edit.SelectionStart();
    text.replace(start, edit.SelectionEnd() - start, QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1));
    return Gbk936Length(text) <= edit.limit;
}

void NoteUserEdit(WindowHost& host, EditAccess& edit)
{
    // The signals behind this call also fire for some changes made by the program; those leave the
    // modify flag alone and notify nobody.
    if (edit.programmaticChange)
        return;
    edit.SetModified(true);
    NotifyParent(host, EN_UPDATE);
    // The parent's EN_UPDATE handler may have destroyed the window, so it is checked before the
    // second notification.
    if (host.IsLive())
        NotifyParent(host, EN_CHANGE);
}

// Serves both widgets through EditAccess and leaves what it does not handle to WindowHost. Message
// offsets are UTF-8 bytes while EditAccess positions are Qt's, so a case that takes or returns an
// offset has to convert it.
LRESULT EditClassProc(WindowHost& host, EditAccess& edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_LIMITTEXT:
        // Zero lifts the limit to the large value stored here. Text already in the edit is not cut
        // to a new limit.
        edit.limit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return edit.limit;
    case EM_GETSEL:
        return GetSelection(edit, wParam, lParam);
    case EM_SETSEL:
        SetSelection(edit, static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case EM_REPLACESEL:
        // Text the program puts in is not a user change.
        edit.programmaticChange = true;
        // The flag must be up during this call, because the widget's change signal reaches
        // NoteUserEdit before it returns. A null pointer counts as an empty text.
        edit.ReplaceSelection(QString::fromUtf8(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        edit.programmaticChange = false;
        return 0;
    case EM_GETMODIFY:
        return edit.Modified() ? TRUE : FALSE;
    case EM_SETMODIFY:
        edit.SetModified(wParam != 0);
        return 0;
    case EM_SETREADONLY:
        SetStyleBit(host, ES_READONLY, wParam != 0);
        return TRUE;
    case EM_SETPASSWORDCHAR:
        edit.passwordChar = static_cast<char>(wParam);
        SetStyleBit(host, ES_PASSWORD, wParam != 0);
        return 0;
    case EM_GETPASSWORDCHAR:
        return static_cast<BYTE>(edit.passwordChar);
    case EM_GETLINECOUNT:
        return edit.LineCount();
    case EM_LINEINDEX: {
        const int line = static_cast<int>(wParam) == -1 ? edit.LineOfPosition(Caret(edit)) : static_cast<int>(wParam);
        return line < edit.LineCount() ? Utf8Offset(edit.Content(), edit.LineStart(line)) : -1;
    }
    case EM_LINEFROMCHAR:
    case EM_LINELENGTH: {
        // For both messages wParam is a byte offset into the text, or -1 for the caret; the length
        // is that of the line holding that position.
        const int position = static_cast<int>(wParam) == -1 ? Caret(edit) : QtIndex(edit.Content(), static_cast<int>(wParam));
        const int line = edit.LineOfPosition(position);
        // Line lengths count code page 936 bytes: a double-byte character counts twice.
        return message == EM_LINEFROMCHAR ? line : Gbk936Length(edit.LineText(line));
    }
    case EM_LINESCROLL:
        edit.ScrollLines(static_cast<int>(lParam));
        return TRUE;
    case EM_SCROLLCARET:
        edit.ScrollToCaret();
        return TRUE;
    case EM_GETFIRSTVISIBLELINE:
        return edit.FirstVisibleLine();
    case EM_CANUNDO:
        return edit.CanUndo() ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
        edit.Undo();
        return TRUE;
    case EM_EMPTYUNDOBUFFER:
        return 0;
    case WM_CUT:
        edit.Cut();
        return 0;
    case WM_COPY:
        edit.Copy();
        return 0;
    case WM_PASTE:
        edit.Paste();
        return 0;
    case WM_CLEAR:
        edit.ClearSelection();
        return 0;
    // TypeCharacter deals with these keys when WM_CHAR arrives, so passing the key press on as
    // well could apply them twice.
    case WM_KEYDOWN:
        // Backspace (and Enter and Tab in a multi-line edit) act as the characters they type.
        if (wParam == VK_BACK || (IsMultiLine(host) && (wParam == VK_RETURN || wParam == VK_TAB)))
            return 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const bool twice = IsDoubleClick(message);
        // The qualified call avoids the virtual ClassProc, which would lead straight back here. It
        // runs before the widening, which needs the selection the widget makes, and the window may
        // be gone afterwards.
        host.WindowHost::ClassProc(message, wParam, lParam);
        if (twice && host.IsLive())
            SelectBetweenSpaces(edit);
        return 0;
    }
    case WM_CHAR:
        return TypeCharacter(host, edit, static_cast<UINT>(wParam), lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        host.WindowHost::ClassProc(message, wParam, lParam);
        // The widget has handled the focus change by now, and the parent is told only if the
        // window outlived that.
        if (host.IsLive())
            NotifyParent(host, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
        return 0;
    default:
        break;
    }
    return host.WindowHost::ClassProc(message, wParam, lParam);
}
