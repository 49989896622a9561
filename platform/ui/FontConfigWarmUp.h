#pragma once
// Fontconfig reads its configuration files and font caches the first time a
// font is asked for, some milliseconds of XML parsing on the way to the first
// window. Begun on a worker while Qt connects to the display, that work is done
// when the first window wants its fonts.

#include <thread>

class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();  // waits for the worker
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread m_worker;
};
