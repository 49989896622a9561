#pragma once
// A view built from a dialog template: the template's controls in a child
// dialog window that fills the frame, data exchange at the initial update,
// the dialog manager's keys, and a parent frame that can shrink to the form.

#include "platform/core/Geometry.h"
#include "platform/ui/CView.h"
#include "platform/ui/DataExchange.h"
#include "res/DialogTemplate.h"

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    // The template by id (res/), or given directly.
    explicit CFormView(UINT nIDTemplate);
    explicit CFormView(const DialogTemplate& dialogTemplate);

    // Builds the form as the frame's pane; false without a child template.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, void* pContext = nullptr) override;
    // Writes the members into the controls (UpdateData(FALSE)).
    void OnInitialUpdate() override;
    // Makes the parent frame's client area the form's size; shrinking only, it never grows.
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The form's size from its template, in pixels.
    CSize GetFormSize() const { return m_formSize; }

protected:
    const DialogTemplate* m_template;
    CSize m_formSize;
};
