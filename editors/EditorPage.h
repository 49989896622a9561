#pragma once
// How a host creates an editor page: from its template, as a hidden child of
// the host covering the page area, until the host shows it.

#include "platform/ui/Dialog.h"

BOOL CreateHiddenPage(CDialog& page, UINT templateId, CWnd* parent, const CRect& rect);
