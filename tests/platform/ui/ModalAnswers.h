#pragma once
// Answers modal work for one test and keeps what was asked.

#include <vector>

#include "platform/ui/ModalRun.h"

class ScopedAnswerer {
public:
    explicit ScopedAnswerer(ModalAnswerer answerer);
    ~ScopedAnswerer();
    ScopedAnswerer(const ScopedAnswerer&) = delete;
    ScopedAnswerer& operator=(const ScopedAnswerer&) = delete;

    std::vector<ModalRequest> asked;

private:
    ModalAnswerer m_previous;
};
