#pragma once
// A field with Ctrl+A (select all), Ctrl+C (select all and copy) and Ctrl+V
// (paste) of its own, whatever the window around it does with those keys.

#include "platform/ui/Edit.h"

class CSN_Edit : public CEdit {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
