// The link's dialogs on the program's background: the dialog itself answers
// the program's dialog colour, and its radio buttons let it show through
// behind black text.

#include <gtest/gtest.h>

#include <memory>

#include "link/FirmwareUpdate.h"
#include "link/view/ConnectDlg.h"
#include "link/view/DeviceDlg.h"
#include "link/view/UpgradeDlg.h"
#include "model/DrawingResources.h"
#include "platform/ui/ColorQt.h"
#include "platform/ui/ControlColors.h"
#include "platform/ui/WindowHost.h"
#include "res/LinkDialogIds.h"
#include "tests/link/LinkSessionFixture.h"
#include "tests/link/view/PortFixtures.h"
#include "tests/platform/ui/ModalAnswers.h"

namespace {

// The colours a window paints with, asked the way it asks before it paints.
ControlColors ColorsOf(CWnd& window, UINT request)
{
    // The request is the WM_CTLCOLOR message to ask with. It differs by kind of window, so the
    // caller has to pass the one that fits.
    return AskControlColors(*window.Host(), request);
}

// The functions that make the dialogs are public because the test's table takes their addresses
// through this class; C++ does not allow that from a derived test class for protected members.
class DialogColors : public LinkSessionTest {
public:
    std::unique_ptr<CLinkDialog> Connect()
    {
        auto dialog = std::make_unique<CConnectDlg>();
        // An empty port list keeps the test independent of the serial ports of the machine it runs
        // on.
        dialog->SetPortLister(Ports({}));
        return dialog;
    }
    std::unique_ptr<CLinkDialog> Device() { return std::make_unique<CDeviceDlg>(); }
    std::unique_ptr<CLinkDialog> Upgrade()
    {
        auto dialog = std::make_unique<CUpgradeDlg>(*session, update, folder);
        dialog->SetPortLister(Ports({}));
        return dialog;
    }

protected:
    // The firmware dialog is given these two by the fixture, so they outlast each dialog made in a
    // test.
    FirmwareUpdate update;
    CString folder;
};

}  // namespace

TEST_F(DialogColors, EachDialogShowsTheProgramBackgroundBehindItsRadios)
{
    // A case holds the way to make its dialog rather than the dialog itself, so one dialog exists
    // at a time.
    struct Case {
        const char* name;
        std::unique_ptr<CLinkDialog> (DialogColors::*make)();
        std::vector<int> radios;
    };
    const Case cases[] = {
        {"connection", &DialogColors::Connect, {IDC_CONNECT_USB, IDC_CONNECT_WIFI, IDC_CONNECT_COM}},
        {"device", &DialogColors::Device, {IDC_DEVICE_CHANGE, IDC_DEVICE_CONNECT}},
        {"firmware", &DialogColors::Upgrade, {IDC_UPGRADE_USB, IDC_UPGRADE_WIFI, IDC_UPGRADE_COM}},
    };
    for (const Case& c : cases) {
        // The dialog is declared before the answerer that refers to it, so it is destroyed after
        // it.
        const std::unique_ptr<CLinkDialog> dialog = (this->*c.make)();
        ScopedAnswerer answerer([&](const ModalRequest&) {
            // The colours are asked for during the run, while the dialog and its radio buttons
            // have windows to ask.
            const ControlColors own = ColorsOf(*dialog, WM_CTLCOLORDLG);
            EXPECT_TRUE(own.fillBackground) << c.name;
            EXPECT_EQ(own.background, ToQColor(g_dialogBrush.color)) << c.name;
            for (const int id : c.radios) {
                CWnd& radio = *dialog->GetDlgItem(id);
                // The radio button names its own request, so the answer is the one it would get
                // when painting. Without a fill and with transparent text, nothing covers the
                // dialog's brush.
                const ControlColors colors = ColorsOf(radio, radio.Host()->ColorRequest());
                EXPECT_FALSE(colors.fillBackground) << c.name << " radio " << id;
                EXPECT_TRUE(colors.transparentText) << c.name << " radio " << id;
                EXPECT_EQ(colors.text, ToQColor(RGB(0, 0, 0))) << c.name << " radio " << id;
            }
            return ModalAnswer::Button(IDCANCEL);
        });
        dialog->DoModal();
    }
}
