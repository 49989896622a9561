/*
 * Converts Qt key events into the codes and lParam bits of window messages, builds Qt key events
 * for the way back, and remembers which keys are down or toggled. VirtualKeyFromQt is the base of
 * the rest: KeyMessageLParam needs its code for the extended flag, and NoteKeyEvent uses it as the
 * index into the state table. KeyStateOf reads that table, so it knows only the key events that
 * were passed to NoteKeyEvent. The table has its own mutex; the conversions share no changing
 * state.
 */
#include "platform/ui/KeyboardInput.h"

#include <QGuiApplication>

#include <array>
#include <mutex>

#include "platform/ui/VirtualKeys.h"

namespace {

struct KeyMapping {
    int qtKey;
    UINT virtualKey;
};

// Qt names the symbol typed, while a virtual key names the key pressed, so both symbols of a key
// lead to one code: Key_Semicolon and Key_Colon both give VK_OEM_1. The pairs are those of the US
// layout.
const KeyMapping kSpecialKeys[] = {
    {Qt::Key_Backspace, VK_BACK},     {Qt::Key_Tab, VK_TAB},           {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},        {Qt::Key_Return, VK_RETURN},     {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},        {Qt::Key_Control, VK_CONTROL},   {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},        {Qt::Key_CapsLock, VK_CAPITAL},  {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},        {Qt::Key_PageUp, VK_PRIOR},      {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},            {Qt::Key_Home, VK_HOME},         {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},              {Qt::Key_Right, VK_RIGHT},       {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Print, VK_SNAPSHOT},     {Qt::Key_Insert, VK_INSERT},     {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Meta, VK_LWIN},          {Qt::Key_Menu, VK_APPS},         {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},  {Qt::Key_Semicolon, VK_OEM_1},   {Qt::Key_Colon, VK_OEM_1},
    {Qt::Key_Equal, VK_OEM_PLUS},     {Qt::Key_Plus, VK_OEM_PLUS},     {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},     {Qt::Key_Minus, VK_OEM_MINUS},   {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD},  {Qt::Key_Greater, VK_OEM_PERIOD}, {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_Question, VK_OEM_2},     {Qt::Key_QuoteLeft, VK_OEM_3},   {Qt::Key_AsciiTilde, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4},  {Qt::Key_BraceLeft, VK_OEM_4},   {Qt::Key_Backslash, VK_OEM_5},
    {Qt::Key_Bar, VK_OEM_5},          {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7},   {Qt::Key_QuoteDbl, VK_OEM_7},
    // Shifted digits of the usual layout name their digit key.
    {Qt::Key_Exclam, '1'},  {Qt::Key_At, '2'},          {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
};

// Searched before the general table, and only for events with the keypad modifier: Key_Plus is
// VK_ADD here but VK_OEM_PLUS on the main keys.
const KeyMapping kKeypadKeys[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},     {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Slash, VK_DIVIDE},
};

UINT Lookup(const KeyMapping* begin, const KeyMapping* end, int key)
{
    for (const KeyMapping* entry = begin; entry != end; ++entry) {
        if (entry->qtKey == key)
            return entry->virtualKey;
    }
    return 0;
}

bool IsExtendedKey(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_UP:
    case VK_RIGHT: case VK_DOWN: case VK_INSERT: case VK_DELETE: case VK_DIVIDE:
        return true;
    default:
        return false;
    }
}

// Both arrays are indexed by virtual key, so a code must be checked to lie in 0 to 255 before it
// is used here.
struct KeyStates {
    std::mutex mutex;
    std::array<bool, 256> down{};
    std::array<bool, 256> toggled{};
};

KeyStates& States()
{
    static KeyStates states;
    return states;
}

}  // namespace

UINT VirtualKeyFromQt(const QKeyEvent& event)
{
    const int key = event.key();
    // The keypad must be tried first, since its digits carry the same Qt codes as the main row:
    // Key_7 becomes VK_NUMPAD0 + 7 here. Keypad keys without an entry of their own, such as Enter,
    // go on to the general rules below.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
        if (const UINT pad = Lookup(std::begin(kKeypadKeys), std::end(kKeypadKeys), key))
            return pad;
    }
    // For letters and digits Qt's key code, the virtual key and the ASCII capital or digit are one
    // number: Key_A is 0x41 in all three.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<UINT>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    return Lookup(std::begin(kSpecialKeys), std::end(kSpecialKeys), key);
}

// Builds the bits one by one. For the A key with key code 38, the scan code is 38 - 8 = 0x1E, so a
// first press gives 0x001E0001 and its release 0xC01E0001.
LPARAM KeyMessageLParam(const QKeyEvent& event, bool down)
{
    DWORD data = 1;  // repeat count
    const quint32 scan = event.nativeScanCode();
    // X11 and evdev key codes are the PC scan codes plus 8.
    const DWORD scanCode = scan >= 8 ? ((scan - 8) & 0xFF) : (scan & 0xFF);
    data |= scanCode << 16;
    if (IsExtendedKey(VirtualKeyFromQt(event)))
        data |= 1u << 24;
    if (event.modifiers() & Qt::AltModifier)
        data |= 1u << 29;
    // Bit 30 says the key was already down before this message, which holds for each release and
    // for a repeated press.
    if (!down || event.isAutoRepeat())
        data |= 1u << 30;
    if (!down)
        data |= 1u << 31;
    return static_cast<LPARAM>(data);
}

std::vector<UINT> CharactersOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Ctrl+A gives 1 and Ctrl+Z gives 26, whatever text the event carries. Ctrl with any other key
    // goes on to the rules below.
    if (event.modifiers() & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return {static_cast<UINT>(key - Qt::Key_A + 1)};
    }
    // These keys have fixed codes, so the answer does not depend on the event's text. Shift+Tab
    // arrives as Key_Backtab and types 9 as well.
    switch (key) {
    case Qt::Key_Backspace: return {0x08};
    case Qt::Key_Tab: case Qt::Key_Backtab: return {0x09};
    case Qt::Key_Return: case Qt::Key_Enter: return {0x0D};
    case Qt::Key_Escape: return {0x1B};
    default: break;
    }
    std::vector<UINT> characters;
    // Converting to UCS-4 joins surrogate pairs, so a character beyond 0xFFFF gives one code, not
    // two. Control characters and 0x7F are dropped, and a key without text gives an empty list.
    for (char32_t codePoint : event.text().toUcs4()) {
        if (codePoint >= 0x20 && codePoint != 0x7F)
            characters.push_back(static_cast<UINT>(codePoint));
    }
    return characters;
}

// Widgets act on the key, not the text, for Backspace, Tab, Enter and Escape, so these four codes
// get their key back. Any other code travels as text under Key_unknown. The caller owns the event.
std::unique_ptr<QKeyEvent> TypingEvent(UINT character)
{
    int key = Qt::Key_unknown;
    switch (character) {
    case 0x08: key = Qt::Key_Backspace; break;
    case 0x09: key = Qt::Key_Tab; break;
    case 0x0D: key = Qt::Key_Return; break;
    case 0x1B: key = Qt::Key_Escape; break;
    default: break;
    }
    const QString text = QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, Qt::NoModifier, text);
}

std::unique_ptr<QKeyEvent> WithoutText(const QKeyEvent& event)
{
    return std::make_unique<QKeyEvent>(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                                       event.nativeVirtualKey(), event.nativeModifiers(), QString(),
                                       event.isAutoRepeat(), static_cast<quint16>(event.count()));
}

void NoteKeyEvent(const QKeyEvent& event)
{
    const UINT virtualKey = VirtualKeyFromQt(event);
    if (virtualKey == 0 || virtualKey > 0xFF)
        return;
    KeyStates& states = States();
    std::lock_guard<std::mutex> lock(states.mutex);
    const bool down = event.type() == QEvent::KeyPress;
    // The toggle flips only when the key goes from up to down, so holding it flips once and the
    // next press flips it back. This has to run before the down flag is updated, and it is kept
    // for every key, not just the lock keys.
    if (down && !event.isAutoRepeat() && !states.down[virtualKey])
        states.toggled[virtualKey] = !states.toggled[virtualKey];
    states.down[virtualKey] = down;
}

// The high bit means down and the low bit means toggled. While Caps Lock is held in its first
// press the bits are 0x8001, and after the release 0x0001. A key that is down therefore makes the
// SHORT negative. Codes outside the table give 0.
SHORT KeyStateOf(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 0xFF)
        return 0;
    bool down = false;
    bool toggled = false;
    {
        // The flags are copied in this inner block so that the lock is released before Qt is asked
        // for the mouse buttons.
        KeyStates& states = States();
        std::lock_guard<std::mutex> lock(states.mutex);
        down = states.down[static_cast<size_t>(virtualKey)];
        toggled = states.toggled[static_cast<size_t>(virtualKey)];
    }
    // The mouse buttons as the application last saw them.
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    // For the three mouse buttons Qt's answer replaces the down flag from the table.
    switch (static_cast<UINT>(virtualKey)) {
    case VK_LBUTTON: down = buttons & Qt::LeftButton; break;
    case VK_RBUTTON: down = buttons & Qt::RightButton; break;
    case VK_MBUTTON: down = buttons & Qt::MiddleButton; break;
    default: break;
    }
    return static_cast<SHORT>((down ? 0x8000 : 0) | (toggled ? 1 : 0));
}
