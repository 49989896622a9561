#pragma once
// The questions a link toggle of the main view asks before it links: which
// output of the pair, or of the whole car, the others take their settings from.

#include "app/LinkChoiceDlg.h"

// Pair modes: 0 CH1/CH2, 1 CH3/CH4, 2 CH5/CH6. Reference 0 is the pair's
// first output, 1 its second.
class CCH_Link_Dlg : public CLinkChoiceDlg {
public:
    explicit CCH_Link_Dlg(int pairMode);
    BOOL OnInitDialog() override;

private:
    int m_pairMode;
};

// Reference 0..5 is CH1..CH6 (CH6 cannot be chosen: its radio is hidden).
class CAll_Link_Dlg : public CLinkChoiceDlg {
public:
    CAll_Link_Dlg();
    BOOL OnInitDialog() override;
};
