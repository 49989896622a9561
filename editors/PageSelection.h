#pragma once
// What the main view's channel selection chose and the editor pages show.

// The page on view; the output page (3) is the only one the channel selection sets.
extern int g_currentPage;
// The output 0..5 (CH1..CH6) that the output page and the graph show.
extern int g_currentChannel;
