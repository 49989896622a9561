#include "controls/NumSpinNotifier.h"

bool NumSpinNotifier::Step(bool changed)
{
    if (changed)
        m_pending = true;
    // A step while not held (a key) notifies even at the end of the range.
    return !m_held;
}

bool NumSpinNotifier::Release()
{
    m_held = false;
    return TakePending();
}

bool NumSpinNotifier::TakePending()
{
    const bool pending = m_pending;
    m_pending = false;
    return pending;
}
