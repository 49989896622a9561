#pragma once
// The folder chooser as the shell's functions: SHBrowseForFolder runs it
// (through the one modal entry point) and returns the chosen folder as an
// item list, which SHGetPathFromIDList turns into its path and the shell's
// allocator frees. The call-back hears BFFM_INITIALIZED before the chooser
// shows and may then send it BFFM_SETSELECTION with the folder to start in.

#include <cstdint>

#include "platform/ui/UiTypes.h"

// Calling conventions mean nothing here.
#ifndef CALLBACK
#define CALLBACK
#endif

constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
constexpr UINT BIF_DONTGOBELOWDOMAIN = 0x0002;
constexpr UINT BIF_EDITBOX = 0x0010;
constexpr UINT BIF_NEWDIALOGSTYLE = 0x0040;

constexpr UINT BFFM_INITIALIZED = 1;
constexpr UINT BFFM_SELCHANGED = 2;
constexpr UINT BFFM_SETSTATUSTEXTA = WM_USER + 100;
constexpr UINT BFFM_ENABLEOK = WM_USER + 101;
constexpr UINT BFFM_SETSELECTIONA = WM_USER + 102;
constexpr UINT BFFM_SETSELECTION = BFFM_SETSELECTIONA;

// The chosen folder; opaque to callers.
struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using PIDLIST_ABSOLUTE = LPITEMIDLIST;

using BFFCALLBACK = int (*)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

struct BROWSEINFO {
    HWND hwndOwner;
    LPCITEMIDLIST pidlRoot;
    LPSTR pszDisplayName;  // out: the chosen folder's name (room for 260 characters)
    LPCSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK lpfn;
    LPARAM lParam;
    int iImage;
};
using BROWSEINFOA = BROWSEINFO;
using LPBROWSEINFO = BROWSEINFO*;

using ULONG = std::uint32_t;
using HRESULT = LONG;
constexpr HRESULT S_OK = 0;
constexpr HRESULT NOERROR = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// The shell's allocator: frees what the chooser returned.
struct IMalloc {
    virtual void Free(void* pv);
    virtual ULONG Release();
    virtual ~IMalloc() = default;
};
using LPMALLOC = IMalloc*;

LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi);
inline LPITEMIDLIST SHBrowseForFolderA(LPBROWSEINFO lpbi) { return SHBrowseForFolder(lpbi); }
// Copies the folder's path; FALSE (and an empty text) when it needs more than 260 characters with the NUL.
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath);
inline BOOL SHGetPathFromIDListA(LPCITEMIDLIST pidl, LPSTR pszPath) { return SHGetPathFromIDList(pidl, pszPath); }
HRESULT SHGetMalloc(LPMALLOC* ppMalloc);
void CoTaskMemFree(void* pv);
