/*
 * Answers the reflected colour message with the text colour and a hollow stock brush, which nobody
 * has to delete.
 */
#include "controls/ButtonRadio.h"

#include "platform/ui/CDC.h"

BEGIN_MESSAGE_MAP(CButtonRadio, CButton)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

HBRUSH CButtonRadio::CtlColor(CDC* pDC, UINT)
{
    pDC->SetTextColor(m_textColor);
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}
