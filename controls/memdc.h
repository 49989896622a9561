#pragma once
// A drawing context that stands for a target context over one rectangle:
// drawing goes into an off-screen bitmap in the target's logical coordinates
// and reaches the target in one blit, so layered controls do not flicker.
// On a printer it draws straight to the target.

#include "platform/core/Geometry.h"
#include "platform/ui/CDC.h"

class CMemDC : public CDC {
public:
    // Without a rectangle the target's clip box is covered. The buffer starts
    // with the target's picture when copyBackground is set, else with the
    // target's background colour.
    explicit CMemDC(CDC* target, const RECT* rect = nullptr, bool copyBackground = false);
    ~CMemDC() override;

    // Copies the picture to the target now (for a target released before this
    // object goes); the destructor does not copy again.
    void Flush();

    CMemDC* operator->() { return this; }
    operator CMemDC*() { return this; }

private:
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    CDC* m_pDC;
    CRect m_rect;
    BOOL m_bMemDC;
    bool m_flushed = false;
};
