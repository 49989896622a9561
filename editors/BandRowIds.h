#pragma once
// The first id of each row of a band page's equaliser; band b's control is
// that id + b.

struct BandRowIds {
    int type;
    int freqEdit, freqSpin;
    int widthEdit, widthSpin;
    int qEdit, qSpin;
    int gainEdit, gainSpin;
    int fader;
    int bypass;
    int title;
};
