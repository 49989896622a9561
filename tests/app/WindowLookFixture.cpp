/*
 * Checks how live windows look. Look walks a window with WalkLayout, drops the findings that
 * kDesignedPlacements lists, fails the test on the rest and saves a PNG. LookAtModals and
 * LookAtMessageBox run Look before a dialog or box is answered, the first through a modal
 * answerer, the second through a queued timer, and both put the previous answerer back. The shared
 * flag g_langChinese decides the suffix of each window name, and matching against the table
 * ignores that suffix.
 */
#include "tests/app/WindowLookFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <span>
#include <sstream>

#include "model/SharedStrings.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"
#include "tests/support/LayoutWalk.h"

namespace {

// A finding that names this window, control and start of fault.
struct FindingMatch {
    const char* window;  // the window's name without the language
    // The range is inclusive. A firstId of 0 alone turns the control test off, whatever lastId
    // holds.
    int firstId, lastId;  // the controls, 0 0 for any
    const char* fault;   // the start of the finding's fault
    const char* why;
};

// Cuts at the last hyphen: "main-output-zh" gives "main-output". The name must already carry its
// language, since plain "main-output" would shrink to "main".
std::string WithoutLanguage(const std::string& name) { return name.substr(0, name.rfind('-')); }

bool Matches(const FindingMatch& match, const LayoutFinding& finding)
{
    const bool control = !match.firstId || (finding.id >= match.firstId && finding.id <= match.lastId);
    // rfind from position 0 is a starts-with test, so the table needs only the stable beginning of
    // a fault's text.
    return WithoutLanguage(finding.window) == match.window && control && finding.fault.rfind(match.fault, 0) == 0;
}

// As a prefix this also accepts the longer faults that begin with the same word, kOutsideClient
// among them.
constexpr const char* kOutside = "outside";
constexpr const char* kOutsideClient = "outside its parent's visible client area";
constexpr const char* kOverlap = "overlaps";
constexpr const char* kPictureCut = "picture cut";

// Placements the windows are designed with, beyond the walk's own rules for
// every window (group boxes, frames, spins beside their buddies).
const FindingMatch kDesignedPlacements[] = {
    // The dialog's window shows only the program and computer groups; the
    // effect groups and the default setup lie beyond it.
    {"program-groups", 1546, 1552, "outside the window", "the effect list, its number and the computer's effect radios"},
    {"program-groups", 1554, 1556, "outside the window", "the effect group's buttons"},
    {"program-groups", 1558, 1560, "outside the window", "the default setup's radios and button"},
    {"program-groups", 1003, 1003, "outside the window", "the effect name"},
    {"program-groups", 1848, 1849, "outside the window", "the effect label and the default setup's frame"},
    {"main-output", 5320, 5350, kOverlap, "template 136 stands each band's BY switch over the foot of its fader"},
    // The output page's channel block lies below the page's visible area; the
    // main view's strip offers its settings on screen.
    {"main-output", 1001, 1015, kOutsideClient, "the channel block's crossover"},
    {"main-output", 1308, 1308, kOutsideClient, "the channel block's limiter spin"},
    {"main-output", 1351, 1352, kOutsideClient, "the channel block's crossover spins"},
    {"main-output", 1427, 1428, kOutsideClient, "the channel block's crossover captions"},
    {"main-output", 1470, 1471, kOutsideClient, "the channel block's delay and limiter captions"},
    {"main-output", 1609, 1627, kOutsideClient, "the channel block's limiter and gain"},
    {"main-output", 1860, 1870, kOutsideClient, "the channel block's polarity and its All ByPass"},
    {"main-output", 6710, 6733, kOutsideClient, "the channel block's input mix"},
    {"subwoofer-page", 7680, 7682, kOverlap,
     "each band's Bypass box stands at the foot of its fader, whose bitmap reaches 1 px into it"},
    {"cloud-login", 2283, 2283, kOutside,
     "the container reaches 3 dialog units past the window's foot; the page stops at the foot"},
    {"cloud-upload", 2283, 2283, kOutside,
     "the container reaches 3 dialog units past the window's foot; the page stops at the foot"},
    {"cloud-login", 450, 450, kPictureCut,
     "the login page's backdrop is larger than the window, which shows its top left"},
    {"cloud-upload", 452, 452, kPictureCut,
     "the upload page's backdrop is larger than the window, which shows its top left"},
    {"cloud-login", 2282, 2282, kOverlap, "the close button stands on the container's top edge"},
    {"cloud-upload", 2282, 2282, kOverlap, "the close button stands on the container's top edge"},
};


// Null means that no entry excuses the finding, and Look then reports it. The pointer leads into
// the list and is good only as long as the list lives.
const FindingMatch* FirstMatch(std::span<const FindingMatch> list, const LayoutFinding& finding)
{
    for (const FindingMatch& match : list)
        if (Matches(match, finding))
            return &match;
    return nullptr;
}

void SavePicture(QWidget& window, const std::string& name)
{
    const QString folder = QStringLiteral(DSP_ARTIFACT_DIR);
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/" + QString::fromStdString(name) + ".png";
    EXPECT_TRUE(window.grab().toImage().save(path)) << path.toStdString();
}

}  // namespace

void WindowLook::TearDown()
{
    // A test may set the flag directly and end in Chinese, as the start screen's does, so it is
    // reset here for the next test.
    g_langChinese = 0;
    MainViewTest::TearDown();
}

void WindowLook::InBothLanguages(const std::function<void()>& look)
{
    for (int chinese : {0, 1}) {
        // Command 8800 toggles the language, so it is sent only when the flag differs. From
        // English, the first pass sends nothing and the second sends it once.
        if (g_langChinese != chinese)
            view->SendMessage(WM_COMMAND, MAKEWPARAM(8800, BN_CLICKED), 0);
        PumpFor(10);
        look();
    }
    // The loop ends in Chinese, so one more toggle brings the program back to English.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(8800, BN_CLICKED), 0);
}

const char* WindowLook::Language() const { return g_langChinese ? "zh" : "en"; }

void WindowLook::Look(QWidget& window, const std::string& name)
{
    // The suffix keeps the two languages' pictures apart and is what WithoutLanguage cuts off
    // again.
    const std::string shown = name + "-" + Language();
    QCoreApplication::processEvents();
    std::ostringstream faults;
    for (const LayoutFinding& finding : WalkLayout(window, shown))
        if (!FirstMatch(kDesignedPlacements, finding))
            faults << "  " << finding << "\n";
    // EXPECT, not ASSERT, so the picture is saved for a faulty window too.
    EXPECT_TRUE(faults.str().empty()) << shown << ":\n" << faults.str();
    SavePicture(window, shown);
}

void WindowLook::Look(CWnd& window, const std::string& name)
{
    ASSERT_NE(window.Host(), nullptr) << name;
    // window() climbs to the top-level widget, so a child window passed here is looked at with
    // everything around it.
    Look(*window.Host()->Widget()->window(), name);
}

void WindowLook::LookAtModals(const std::function<void()>& open, std::vector<std::string> names,
                              const std::function<int(CWnd& dialog)>& answer)
{
    // Counts the dialogs. The answerer holds it by reference, so it must be replaced before this
    // function returns.
    size_t next = 0;
    const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest& request) {
        if (request.kind == ModalKind::MessageBox)
            return ModalAnswer::Button(IDOK);
        if (request.kind != ModalKind::Dialog)
            return ModalAnswer::Button(IDCANCEL);
        // A surplus dialog fails the test but is still counted and answered, so that open can
        // return.
        EXPECT_LT(next, names.size()) << "a dialog more than expected";
        if (next < names.size())
            Look(*request.dialog, names[next]);
        ++next;
        return ModalAnswer::Button(answer ? answer(*request.dialog) : IDCANCEL);
    });
    open();
    SetModalAnswerer(previous);
    // Catches missing dialogs too: two names with one dialog opened compares 1 with 2.
    EXPECT_EQ(next, names.size()) << "dialogs opened";
}

void WindowLook::LookAtMessageBox(const std::function<void()>& show, const std::string& name)
{
    // The real box, as the program shows it: looked at once it is up, then answered.
    const ModalAnswerer previous = SetModalAnswerer({});
    bool looked = false;
    // Queued before show, which blocks until the box is answered; the timer then fires from the
    // event loop that runs meanwhile.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        Look(*box, name);
        looked = true;
        // Boxes differ in their buttons, so the ids are tried in turn until one ends the box.
        for (int button : {IDOK, IDNO, IDCANCEL})
            if (EndOpenMessageBox(button))
                break;
    });
    show();
    SetModalAnswerer(previous);
    EXPECT_TRUE(looked) << name;
}
