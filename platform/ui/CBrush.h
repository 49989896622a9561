/*
 * Declares the brush styles, the description a brush can be made from and the brush class itself.
 */
#pragma once
// Brushes: solid colours and the null brush.

#include "platform/ui/CGdiObject.h"

constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
// The same value, so a test for BS_NULL covers both names.
constexpr UINT BS_HOLLOW = BS_NULL;

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    // Not used by CreateBrushIndirect, which takes style and colour only.
    std::uintptr_t lbHatch;
};

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF color);
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateBrushIndirect(const LOGBRUSH* description);
    operator HBRUSH() const;
    static CBrush* FromHandle(HBRUSH brush);
};
