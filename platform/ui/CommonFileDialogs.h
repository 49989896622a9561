#pragma once
// The open and save file dialogs as the common-dialog functions: the record
// says what to ask, and on success holds the chosen path (or, with several
// files, the folder and the names, NUL-separated when OFN_EXPLORER is set,
// else blank-separated). They run through the one modal entry point; a
// declined dialog returns FALSE and leaves the record as it was.

#include "platform/ui/UiTypes.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// CommDlgExtendedError: the buffer was too small (its first two bytes then hold the size needed).
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;  // "description\0pattern\0...\0\0"
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;  // 1-based; the chosen one on return
    LPSTR lpstrFile;     // in: the initial name; out: the choice
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;  // out: the chosen name with extension
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;     // out: where the name starts in lpstrFile
    WORD nFileExtension;  // out: where the extension starts (after the dot)
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    void* lpfnHook;
    LPCSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
};
using OPENFILENAMEA = OPENFILENAME;
using LPOPENFILENAME = OPENFILENAME*;

BOOL GetOpenFileName(LPOPENFILENAME lpofn);
BOOL GetSaveFileName(LPOPENFILENAME lpofn);
inline BOOL GetOpenFileNameA(LPOPENFILENAME lpofn) { return GetOpenFileName(lpofn); }
inline BOOL GetSaveFileNameA(LPOPENFILENAME lpofn) { return GetSaveFileName(lpofn); }
// Why the last dialog returned FALSE: 0 when the user declined.
DWORD CommDlgExtendedError();
