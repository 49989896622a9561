// Message boxes go through the one modal entry point: an answerer decides
// them and sees what was asked; boxes from other threads reach the
// user-interface thread without blocking the caller.

#include <gtest/gtest.h>

#include <QTimer>

#include <thread>

#include "platform/core/MessageBoxHook.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBoxes.h"
#include "tests/platform/ui/ModalAnswers.h"
#include "tests/platform/ui/TestWindows.h"

TEST(MessageBoxes, TheAnswererDecidesAndSeesTextCaptionAndStyle)
{
    ScopedAnswerer answerer([](const ModalRequest& request) {
        return ModalAnswer::Button((request.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK);
    });
    EXPECT_EQ(AfxMessageBox("Connection failure!"), IDOK);
    EXPECT_EQ(AfxMessageBox("是否删除本组数据?", MB_YESNO | MB_ICONQUESTION), IDNO);
    RecordingWnd owner;
    CreatePopup(owner);
    owner.MessageBox("Update successfully!", "Firmware", MB_OKCANCEL);
    ASSERT_EQ(answerer.asked.size(), 3u);
    EXPECT_EQ(answerer.asked[0].kind, ModalKind::MessageBox);
    EXPECT_EQ(answerer.asked[0].text, "Connection failure!");
    EXPECT_EQ(answerer.asked[0].caption, AfxGetAppName());
    EXPECT_EQ(answerer.asked[0].type, MB_OK);
    EXPECT_EQ(answerer.asked[1].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(answerer.asked[2].caption, "Firmware");
    EXPECT_EQ(answerer.asked[2].owner, owner.m_hWnd);
}

TEST(MessageBoxes, ABoxWithoutCaptionCarriesTheMainWindowsTitleOrTheProgramsName)
{
    ScopedAnswerer answerer([](const ModalRequest&) { return ModalAnswer::Button(IDOK); });
    RecordingWnd main;
    CreatePopup(main);
    const struct {
        bool mainWindow;
        const char* title;
        CString expected;
    } cases[] = {
        {false, "", AfxGetAppName()},
        {true, "R5M", "R5M"},
        {true, "调音台", "调音台"},
        // A main window without a title yet leaves the program's name.
        {true, "", AfxGetAppName()},
    };
    for (const auto& c : cases) {
        main.SetWindowText(c.title);
        const MainWindowProvider before = SetMainWindowProvider([&]() -> CWnd* { return c.mainWindow ? &main : nullptr; });
        AfxMessageBox("Connection failure!");
        main.MessageBox("Update successfully!");
        // A box from another thread reads the title when it is shown.
        std::thread worker([] { CoreMessageBox("Device removed", MB_OK); });
        worker.join();
        ProcessEvents();
        SetMainWindowProvider(before);
        ASSERT_EQ(answerer.asked.size(), 3u) << c.title;
        for (const ModalRequest& request : answerer.asked)
            EXPECT_EQ(request.caption, c.expected) << request.text;
        answerer.asked.clear();
    }
}

TEST(MessageBoxes, ABoxFromAWorkerIsShownOnTheUserInterfaceThreadWithoutWaiting)
{
    std::thread::id shownOn;
    ScopedAnswerer answerer([&](const ModalRequest&) {
        shownOn = std::this_thread::get_id();
        return ModalAnswer::Button(IDOK);
    });
    int answer = 0;
    std::thread worker([&] { answer = CoreMessageBox("Device removed", MB_OK); });
    worker.join();
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(answerer.asked.empty());
    ProcessEvents();
    ASSERT_EQ(answerer.asked.size(), 1u);
    EXPECT_EQ(answerer.asked[0].text, "Device removed");
    EXPECT_EQ(shownOn, std::this_thread::get_id());
    // On the user-interface thread the box is shown at once.
    EXPECT_EQ(CoreMessageBox("Again", MB_OK), IDOK);
    EXPECT_EQ(answerer.asked.size(), 2u);
}

TEST(MessageBoxes, AnOpenBoxCanBeClosedAsByItsButton)
{
    // The real box, closed by a timer as the self-closing box does.
    const ModalAnswerer strict = SetModalAnswerer(nullptr);
    bool closed = false;
    QObject timerContext;  // the timer ends with the test, whenever the box returns
    QTimer::singleShot(100, &timerContext, [&] { closed = EndOpenMessageBox(IDOK); });
    EXPECT_EQ(AfxMessageBox("Connection failure!", MB_OK), IDOK);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(EndOpenMessageBox(IDOK));
    SetModalAnswerer(strict);
}
