// The window system for the whole test program, on the offscreen platform
// that the test registration sets.

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include "platform/ui/ModalRun.h"
#include "platform/ui/ShellOpen.h"
#include "platform/ui/WindowSystem.h"

namespace {

QtMessageHandler g_qtMessages = nullptr;

// The offscreen platform can neither stack windows, grab the pointer nor
// pass size hints on, and says so each time.
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("does not support grabbing the mouse")) ||
        message.contains(QLatin1String("does not support propagateSizeHints()")))
        return;
    if (g_qtMessages)
        g_qtMessages(type, context, message);
}

class WindowSystemEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        g_qtMessages = qInstallMessageHandler(QuietQtMessages);
        StartWindowSystem();
        // Nothing may wait for a person: modal work that a test did not
        // expect fails the test and is declined.
        SetModalAnswerer([](const ModalRequest& request) {
            ADD_FAILURE() << "unexpected modal request: " << request.text.c_str();
            return ModalAnswer::Button(IDCANCEL);
        });
        SetShellOpener([](const CString& target) {
            ADD_FAILURE() << "unexpected shell open: " << target.c_str();
            return false;
        });
    }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new WindowSystemEnvironment);

}  // namespace
