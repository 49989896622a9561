#pragma once
// The brush and the four Arial fonts every window of the program shares,
// made once at start-up from their descriptions in the model and kept for
// the whole run.

#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"

struct SharedDrawingObjects {
    CFont arial12;
    CFont arial14;
    CFont arial16;
    CFont arial18;
    // What the dialogs return as their background.
    CBrush dialogBrush;
};

// Makes the objects (once; a second call keeps the first ones).
void CreateSharedDrawingObjects();
// The objects; empty before CreateSharedDrawingObjects.
SharedDrawingObjects& DrawingObjects();
