#include "controls/NumSpinNotifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// events: P press, s step that moves, = step at the end of the range, T tick
// of the hold timer, R release. notified: N where the page is told, - where not.
struct Scenario {
    const char* events;
    const char* notified;
};

std::string Notifications(const char* events)
{
    NumSpinNotifier notifier;
    std::string notified;
    for (const char* e = events; *e != '\0'; ++e) {
        bool notify = false;
        switch (*e) {
        case 'P': notifier.Press(); break;
        case 's': notify = notifier.Step(true); break;
        case '=': notify = notifier.Step(false); break;
        case 'T': notify = notifier.Tick(); break;
        case 'R': notify = notifier.Release(); break;
        }
        notified += notify ? 'N' : '-';
    }
    return notified;
}

class SpinNotification : public testing::TestWithParam<Scenario> {};
TEST_P(SpinNotification, FollowsTheHeldMouse) { EXPECT_EQ(Notifications(GetParam().events), GetParam().notified); }
INSTANTIATE_TEST_SUITE_P(NumSpin, SpinNotification, testing::Values(
    // Keys: at once, also at the end of the range.
    Scenario{"s=", "NN"},
    // A click that changes the value: once, at release.
    Scenario{"PsR", "--N"},
    // Held: at a tick after a change, not at a tick without one.
    Scenario{"PssTsTTR", "---N-N--"},
    Scenario{"PsTsR", "--N-N"},
    // Held at the end of the range: nothing moves, nothing is sent.
    Scenario{"P=T=R", "-----"}));

} // namespace
