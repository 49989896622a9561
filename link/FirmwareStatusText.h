#pragma once
// The status line texts of a firmware update, which the link names by number
// in WM_LINK_FIRMWARE_PROGRESS and the update dialog shows.

enum FirmwareStatusText : int {
    FW_TEXT_NONE = 0,   // the status line keeps its text
    FW_TEXT_ENTER,      // update mode entered
    FW_TEXT_MCU_DATA,   // the MCU image is being written
    FW_TEXT_UPDATED,    // the update is complete
    FW_TEXT_ERASE,      // the DSP memory is being erased
    FW_TEXT_DSP_DATA,   // the DSP image is being written
    FW_TEXT_DSP_DONE,   // the DSP part is complete
};

// The text in the language asked for, or nullptr when the status line keeps
// its text (no text of that number, or none in that language).
const char* FirmwareStatusTextOf(int text, int chinese);
