#pragma once
// Answers the modal requests of one test from a script and keeps what was asked.

#include <functional>
#include <vector>

#include "platform/ui/ModalRun.h"

class ModalScript {
public:
    explicit ModalScript(ModalAnswerer answerer);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    std::vector<ModalRequest> asked;
    // The kinds asked, in order.
    std::vector<ModalKind> Kinds() const;
    // The texts of the message boxes asked, in order.
    std::vector<CString> BoxTexts() const;

private:
    ModalAnswerer m_previous;
};
