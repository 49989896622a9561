/*
 * Maps a status number to its fixed English text; any other number gives nullptr, so the result
 * needs a test before use.
 */
#include "link/LinkViewMessages.h"

const char* LinkStatusTextOf(int text)
{
    switch (text) {
    case LINK_TEXT_CONNECTED:
        return "Connected";
    case LINK_TEXT_ERASING:
        return "Erasing......";
    case LINK_TEXT_SEARCHING:
        return "Searching......";
    default:
        return nullptr;
    }
}
