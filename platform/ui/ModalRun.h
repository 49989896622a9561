#pragma once
// The one way into modal work: every modal dialog, message box and file or
// folder dialog goes through RunModal. Without an answerer the real window
// runs; a test installs an answerer that sees each request and decides it
// (which button, which path), or lets a dialog run while it drives it with
// messages.

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/UiTypes.h"

class CWnd;

// Print: the print dialog; an answer with a path prints into that file (PDF).
enum class ModalKind { Dialog, MessageBox, OpenFile, SaveFile, Folder, Print };

struct ModalRequest {
    ModalKind kind = ModalKind::MessageBox;
    HWND owner = nullptr;
    CWnd* dialog = nullptr;  // a dialog, already built and initialised
    CString text;            // a message box's text
    CString caption;         // its caption, or a file dialog's title
    UINT type = 0;           // MB_ styles, or OFN_ flags
    CString initialPath;     // folder, or folder and name (a wildcard name is the filter)
    CString filter;          // "description|pattern|...||"
    CString defaultExtension;
};

struct ModalAnswer {
    // The button (IDOK, IDYES, ...) or the dialog's result; IDCANCEL declines a file choice.
    int result = 0;
    std::vector<CString> paths;  // the chosen files or folder
    // For a dialog: nothing decided, let it run (a test then ends it with messages).
    bool runDialog = false;

    static ModalAnswer Button(int id) { return ModalAnswer{id, {}, false}; }
    static ModalAnswer Paths(std::vector<CString> chosen) { return ModalAnswer{1, std::move(chosen), false}; }
    static ModalAnswer Run() { return ModalAnswer{0, {}, true}; }
};

using ModalAnswerer = std::function<ModalAnswer(const ModalRequest& request)>;

// Installs an answerer (an empty function restores the real windows); returns the one before.
ModalAnswerer SetModalAnswerer(ModalAnswerer answerer);

// Runs the request: asks the answerer when one is installed, else (or when
// the answer lets a dialog run) shows the real window through `show`. When a
// real box or file dialog ends, the window it sat over gets the front and its
// focus back (a dialog's owner gets them back in DoModal, once it is enabled).
ModalAnswer RunModal(const ModalRequest& request, const std::function<ModalAnswer()>& show);

// The innermost modal dialog that is running, or null: the owner of modal
// windows that name none.
HWND RunningModalDialog();
