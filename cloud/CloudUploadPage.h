#pragma once
// What the cloud window needs of its upload page (template 452): the page
// that lists brands, models and styles and submits a preset. The window
// creates it in its container at each opening and shows it once logged in.

#include "platform/core/WinTypes.h"

class CDialog;
class CWnd;
class CLoadingAndUpDownDlg;

class CloudUploadPage {
public:
    virtual ~CloudUploadPage() = default;

    // Creates the page as a hidden child of the container; the window is the
    // page's parent object (it closes the window after a submission).
    virtual BOOL CreatePage(CWnd* container, CLoadingAndUpDownDlg* window) = 0;
    virtual CDialog& Page() = 0;
    // Gives the sound-name edit the focus.
    virtual void FocusSoundName() = 0;
    // Empties the list buttons and unloads the cover picture.
    virtual void ClearLists() = 0;
    // Fetches the lists from the server, then shows them in the list buttons.
    virtual void QueryLists() = 0;
    virtual void FillLists() = 0;
};
