#pragma once
// Which editor page and which output the windows show: set by the channel
// selection of the main view, read by the editor pages and the graph.

// The editor page shown; 3, the output page, is the only one the program selects.
constexpr int kOutputPage = 3;
extern int g_currentPage;
// The output 0..5 the output page and the graph show.
extern int g_currentChannel;
