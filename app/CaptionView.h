#pragma once
// The start screen: a form with a picture and two buttons that choose the
// device layout (mode 1 or 2) and open the main view for it. Nothing in the
// program shows it; the main frame's command would.

#include "controls/xSkinButton.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CFormView.h"

class CCaptionView : public CFormView {
    DECLARE_DYNCREATE(CCaptionView)
public:
    CCaptionView();

    void OnInitialUpdate() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDraw(CDC* pDC) override;
    // The commands go to the main frame by post: it closes this view's document.
    afx_msg void OnMode1();
    afx_msg void OnMode2();
    DECLARE_MESSAGE_MAP()

private:
    // Faces from the skin table, one per mode.
    CxSkinButton m_mode1Button;
    CxSkinButton m_mode2Button;
    CBitmap m_picture;
};
