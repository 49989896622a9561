#pragma once
// Opens the parameter report over the document's records.

#include "presets/DataViewDlg.h"

// Runs the report window modally; formatDelay shows a delay in the main
// view's unit (the view passes its FormatDelay).
INT_PTR RunParameterReport(CKTV_Data* data, DelayFormatter formatDelay, CWnd* pParent = nullptr);
