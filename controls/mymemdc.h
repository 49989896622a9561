#pragma once
// The progress bar's off-screen context: the buffered context over the
// target's clip box, copied back when it goes (straight to a printer).

#include "controls/memdc.h"

class CGradientMemDC : public CMemDC {
public:
    explicit CGradientMemDC(CDC* target) : CMemDC(target) {}
};
