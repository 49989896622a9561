/*
 * Installs an answerer that records each modal request for one scope, then restores the previous
 * one.
 */
#include "tests/platform/ui/ModalAnswers.h"

ScopedAnswerer::ScopedAnswerer(ModalAnswerer answerer)
{
    m_previous = SetModalAnswerer([this, answerer](const ModalRequest& request) {
        asked.push_back(request);
        return answerer(request);
    });
}

ScopedAnswerer::~ScopedAnswerer()
{
    SetModalAnswerer(m_previous);
}
