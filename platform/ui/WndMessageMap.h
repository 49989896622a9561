/*
 * Builds message map entries that unpack the raw wParam and lParam of a message into typed
 * arguments and call a handler on the window. The entries expand to DSP_MAP_ENTRY, whose
 * expression uses the names self, call and result. Messages with the same parameter layout share a
 * helper macro for mouse, key, scroll or plain calls. An entry assigns result when its handler has
 * an answer for the sender; otherwise it leaves result alone. As the text expands where a map is
 * written, the types it names must be known there.
 */
#pragma once
// Map entries of the standard window messages, calling the handlers by the
// names and signatures CWnd declares (OnLButtonDown(UINT nFlags, CPoint point), ...).

#include "platform/ui/MessageMap.h"

// The point is unpacked from lParam as it was sent, with no conversion between client and screen
// coordinates. The key and button flags come from wParam.
#define DSP_ON_MOUSE(message, memberFxn) \
    DSP_MAP_ENTRY(message, 0, 0, 0, self->memberFxn(static_cast<UINT>(call.wParam), CPoint(call.lParam)))
// Splits lParam into the repeat count in the low word and the key flags in the high word. For
// example, 0x001E0001 gives a count of 1 and flags of 0x001E. The flags keep their position within
// the high word, so bit 30 of lParam is tested as 0x4000.
#define DSP_ON_KEY(message, memberFxn)                                                                     \
    DSP_MAP_ENTRY(message, 0, 0, 0,                                                                        \
                  self->memberFxn(static_cast<UINT>(call.wParam), LOWORD(static_cast<DWORD>(call.lParam)), \
                                  HIWORD(static_cast<DWORD>(call.lParam))))
// For handlers without arguments: wParam and lParam are not passed on.
#define DSP_ON_VOID(message, memberFxn) DSP_MAP_ENTRY(message, 0, 0, 0, self->memberFxn())

// Passes the handler's int back as the result, where Win32 convention uses -1 to refuse the
// creation.
#define ON_WM_CREATE() \
    DSP_MAP_ENTRY(WM_CREATE, 0, 0, 0, result = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(call.lParam)))
#define ON_WM_DESTROY() DSP_ON_VOID(WM_DESTROY, OnDestroy)
#define ON_WM_NCDESTROY() DSP_ON_VOID(WM_NCDESTROY, OnNcDestroy)
#define ON_WM_PAINT() DSP_ON_VOID(WM_PAINT, OnPaint)
#define ON_WM_CLOSE() DSP_ON_VOID(WM_CLOSE, OnClose)
#define ON_WM_MOUSELEAVE() DSP_ON_VOID(WM_MOUSELEAVE, OnMouseLeave)
// Width and height are read as unsigned words, as a size is not negative: 0x01E00280 gives 640 by
// 480.
#define ON_WM_SIZE()                                                                               \
    DSP_MAP_ENTRY(WM_SIZE, 0, 0, 0,                                                                \
                  self->OnSize(static_cast<UINT>(call.wParam), LOWORD(static_cast<DWORD>(call.lParam)), \
                               HIWORD(static_cast<DWORD>(call.lParam))))
// Unlike the size, a position can be negative, to the left of or above the origin, so the words
// are sign-extended: a low word of 0xFFF6 gives x = -10, where LOWORD would give 65526.
#define ON_WM_MOVE() \
    DSP_MAP_ENTRY(WM_MOVE, 0, 0, 0, self->OnMove(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam)))
#define ON_WM_SHOWWINDOW()                                                     \
    DSP_MAP_ENTRY(WM_SHOWWINDOW, 0, 0, 0,                                      \
                  self->OnShowWindow(static_cast<BOOL>(call.wParam), static_cast<UINT>(call.lParam)))
#define ON_WM_ENABLE() DSP_MAP_ENTRY(WM_ENABLE, 0, 0, 0, self->OnEnable(static_cast<BOOL>(call.wParam)))
#define ON_WM_LBUTTONDOWN() DSP_ON_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() DSP_ON_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() DSP_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() DSP_ON_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() DSP_ON_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() DSP_ON_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() DSP_ON_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() DSP_ON_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEMOVE() DSP_ON_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_MOUSEHOVER() DSP_ON_MOUSE(WM_MOUSEHOVER, OnMouseHover)
// The high word of wParam is a signed distance and the low word holds the key flags. With wParam
// 0xFF880000 the handler gets a delta of -120, one notch towards the user.
#define ON_WM_MOUSEWHEEL()                                                                          \
    DSP_MAP_ENTRY(WM_MOUSEWHEEL, 0, 0, 0,                                                           \
                  result = self->OnMouseWheel(LOWORD(call.wParam), GET_WHEEL_DELTA_WPARAM(call.wParam), \
                                              CPoint(call.lParam)))
// wParam names the window under the pointer. The low word of lParam is the hit-test code and the
// high word is the mouse message that caused the request. A nonzero result tells the sender that
// the cursor has been dealt with.
#define ON_WM_SETCURSOR()                                                                             \
    DSP_MAP_ENTRY(WM_SETCURSOR, 0, 0, 0,                                                              \
                  result = self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam)),   \
                                             LOWORD(static_cast<DWORD>(call.lParam)),                 \
                                             HIWORD(static_cast<DWORD>(call.lParam))))
#define ON_WM_KEYDOWN() DSP_ON_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() DSP_ON_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_SYSKEYDOWN() DSP_ON_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() DSP_ON_KEY(WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_CHAR() DSP_ON_KEY(WM_CHAR, OnChar)
#define ON_WM_GETDLGCODE() DSP_MAP_ENTRY(WM_GETDLGCODE, 0, 0, 0, result = self->OnGetDlgCode())
// wParam is the window that loses the focus. In WM_KILLFOCUS below it is the window that receives
// it, so the handler's argument is the other window in both cases.
#define ON_WM_SETFOCUS() \
    DSP_MAP_ENTRY(WM_SETFOCUS, 0, 0, 0, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam))))
#define ON_WM_KILLFOCUS() \
    DSP_MAP_ENTRY(WM_KILLFOCUS, 0, 0, 0, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam))))
// The new holder travels in lParam, not in wParam as for the focus messages. This matches
// SetCapture, which sends the new handle there, and ReleaseCapture, which sends 0.
#define ON_WM_CAPTURECHANGED()           \
    DSP_MAP_ENTRY(WM_CAPTURECHANGED, 0, 0, 0, \
                  self->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam))))
// Only the timer id reaches the handler, so a window with several timers tells them apart by it.
#define ON_WM_TIMER() DSP_MAP_ENTRY(WM_TIMER, 0, 0, 0, self->OnTimer(static_cast<UINT_PTR>(call.wParam)))
// The second argument stays pointer-sized because, for some events, it carries the address of a
// structure. Casting it to DWORD would cut that address on 64-bit builds.
#define ON_WM_DEVICECHANGE()                                                             \
    DSP_MAP_ENTRY(WM_DEVICECHANGE, 0, 0, 0,                                              \
                  result = self->OnDeviceChange(static_cast<UINT>(call.wParam),          \
                                                static_cast<DWORD_PTR>(call.lParam)))
#define ON_WM_SYSCOMMAND() \
    DSP_MAP_ENTRY(WM_SYSCOMMAND, 0, 0, 0, self->OnSysCommand(static_cast<UINT>(call.wParam), call.lParam))
#define ON_WM_SETTINGCHANGE()                                                            \
    DSP_MAP_ENTRY(WM_SETTINGCHANGE, 0, 0, 0,                                             \
                  self->OnSettingChange(static_cast<UINT>(call.wParam),                  \
                                        reinterpret_cast<LPCTSTR>(call.lParam)))
// The low word of wParam is the scroll code and the high word is the position. The cast to short
// keeps the sign: 0xFFFB becomes -5, and although the handler's parameter is UINT, converting it
// back to int gives -5 again.
#define DSP_ON_SCROLL(message, memberFxn)                                                                    \
    DSP_MAP_ENTRY(message, 0, 0, 0,                                                                          \
                  self->memberFxn(LOWORD(call.wParam), static_cast<short>(HIWORD(call.wParam)),              \
                                  static_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)))))
#define ON_WM_HSCROLL() DSP_ON_SCROLL(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() DSP_ON_SCROLL(WM_VSCROLL, OnVScroll)

// Entries whose handlers take a device context.
#define ON_WM_ERASEBKGND()                                                                    \
    DSP_MAP_ENTRY(WM_ERASEBKGND, 0, 0, 0,                                                     \
                  result = self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(call.wParam))))
// The device context and the control take up wParam and lParam, so the kind of control comes from
// call.id. The brush returned by the handler becomes the result. The reflected entry below adds
// WM_REFLECT_BASE to the message number, which keeps a control's own answer apart from its
// handling of requests from its children.
#define ON_WM_CTLCOLOR()                                                                               \
    DSP_MAP_ENTRY(WM_CTLCOLOR, 0, 0, 0,                                                                \
                  result = reinterpret_cast<LRESULT>(self->OnCtlColor(                                 \
                      CDC::FromHandle(reinterpret_cast<HDC>(call.wParam)),                             \
                      CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)), call.id)))
// The control's own answer to its colour request: HBRUSH CtlColor(CDC*, UINT nCtlColor);
// null leaves the request to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                                       \
    DSP_MAP_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0,                                              \
                  result = reinterpret_cast<LRESULT>(                                                  \
                      self->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(call.wParam)), call.id)))
// wParam is the control's id. The structure is passed by pointer and belongs to the sender, so a
// handler must not keep the pointer after it returns.
#define ON_WM_DRAWITEM()                                                                     \
    DSP_MAP_ENTRY(WM_DRAWITEM, 0, 0, 0,                                                      \
                  self->OnDrawItem(static_cast<int>(call.wParam),                            \
                                   reinterpret_cast<LPDRAWITEMSTRUCT>(call.lParam)))
// The handler answers by writing the sizes into the sender's structure, which is why no result is
// assigned.
#define ON_WM_MEASUREITEM()                                                                  \
    DSP_MAP_ENTRY(WM_MEASUREITEM, 0, 0, 0,                                                   \
                  self->OnMeasureItem(static_cast<int>(call.wParam),                         \
                                      reinterpret_cast<LPMEASUREITEMSTRUCT>(call.lParam)))
