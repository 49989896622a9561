// File and folder dialogs go through the one modal entry point: the
// answerer sees what was asked and chooses; the record and the class hand
// back the choice in the forms callers read.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <cstring>
#include <filesystem>

#include "platform/ui/FileDialog.h"
#include "platform/ui/FolderBrowser.h"
#include "tests/platform/ui/ModalAnswers.h"
#include "tests/platform/ui/TestWindows.h"

TEST(FileDialog, TheAnswererSeesTheRequestAndTheClassSplitsTheChoice)
{
    // The chosen path has no extension, so the ".jsah" in the results below can only come from the
    // default extension passed to the dialog.
    ScopedAnswerer answerer([](const ModalRequest&) { return ModalAnswer::Paths({"/data/DataFile/All presets"}); });
    RecordingWnd owner;
    CreatePopup(owner);
    // FALSE asks for a save dialog, which is why the request arrives as SaveFile.
    CFileDialog dialog(FALSE, "jsah", "/data/DataFile/*.jsah", OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, "*.jsah||",
                       &owner);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(answerer.asked.size(), 1u);
    const ModalRequest& asked = answerer.asked[0];
    EXPECT_EQ(asked.kind, ModalKind::SaveFile);
    EXPECT_EQ(asked.owner, owner.m_hWnd);
    EXPECT_EQ(asked.initialPath, "/data/DataFile/*.jsah");
    EXPECT_EQ(asked.filter, "*.jsah||");
    EXPECT_EQ(asked.defaultExtension, "jsah");
    // Masking to three flags ignores whatever else the class sets by itself. OFN_FILEMUSTEXIST is
    // in the mask but not in the expected value, so the check also proves that it is absent.
    EXPECT_EQ(asked.type & (OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST),
              OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
    EXPECT_EQ(dialog.GetPathName(), "/data/DataFile/All presets.jsah");
    EXPECT_EQ(dialog.GetFileName(), "All presets.jsah");
    EXPECT_EQ(dialog.GetFileTitle(), "All presets");
    EXPECT_EQ(dialog.GetFileExt(), "jsah");
    EXPECT_EQ(dialog.GetFolderPath(), "/data/DataFile");
}

TEST(FileDialog, ACancelReturnsQuietlyAndLeavesTheRecord)
{
    ScopedAnswerer answerer([](const ModalRequest&) { return ModalAnswer::Button(IDCANCEL); });
    char file[260] = "/data/DataFile/*.bin";
    OPENFILENAME ofn{};
    ofn.lStructSize = 88;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof(file);
    // The filter is one text followed by an empty entry. The request carries it with bars in place
    // of the zero bytes, hence "*.bin||".
    ofn.lpstrFilter = "*.bin\0\0";
    ofn.Flags = OFN_FILEMUSTEXIST;
    EXPECT_FALSE(GetOpenFileNameA(&ofn));
    // A cancel and a failure both return FALSE; the zero error code is what tells the caller that
    // the user simply cancelled.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_STREQ(file, "/data/DataFile/*.bin");
    ASSERT_EQ(answerer.asked.size(), 1u);
    EXPECT_EQ(answerer.asked[0].kind, ModalKind::OpenFile);
    EXPECT_EQ(answerer.asked[0].filter, "*.bin||");
}

TEST(FileDialog, SeveralFilesComeBackAsTheFolderAndTheNames)
{
    ScopedAnswerer answerer(
        [](const ModalRequest&) { return ModalAnswer::Paths({"/data/a.jssh", "/data/b.jssh"}); });
    char file[260] = "";
    char title[260] = "";
    OPENFILENAME ofn{};
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof(file);
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof(title);
    ofn.lpstrInitialDir = "/data";
    ofn.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT;
    ASSERT_TRUE(GetOpenFileNameA(&ofn));
    EXPECT_EQ(answerer.asked[0].initialPath, "/data");
    // The result holds embedded zero bytes, so a string compare would stop after "/data". The 21
    // bytes are 5 for the folder, 6 for each name, a zero after each of the three, and one more
    // zero that ends the list.
    EXPECT_EQ(std::memcmp(file, "/data\0a.jssh\0b.jssh\0\0", 21), 0);
    // The offset points at the first name: "/data" takes 0 to 4, its zero byte is 5, and "a.jssh"
    // starts at 6.
    EXPECT_EQ(ofn.nFileOffset, 6);
    EXPECT_STREQ(title, "a.jssh");
    // Blank-separated without the explorer style.
    ofn.Flags = OFN_ALLOWMULTISELECT;
    ASSERT_TRUE(GetOpenFileNameA(&ofn));
    EXPECT_STREQ(file, "/data a.jssh b.jssh");
    // One file is its whole path, even with several allowed.
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    // Installed while the first answerer is still in scope, this one takes over and answers the
    // dialog.
    ScopedAnswerer single([](const ModalRequest&) { return ModalAnswer::Paths({"/data/c.jssh"}); });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathNames(), std::vector<CString>{"/data/c.jssh"});
    // The extension offset points past the dot: in "/data/c.jssh" the name starts at 6, the dot is
    // at 7 and "jssh" begins at 8.
    EXPECT_EQ(dialog.m_ofn.nFileExtension, 8);
}

TEST(FileDialog, AChoiceTooLongForTheBufferIsRefusedWithTheSizeNeeded)
{
    ScopedAnswerer answerer([](const ModalRequest&) { return ModalAnswer::Paths({"/data/DataFile/long name.bin"}); });
    char file[10] = "";
    OPENFILENAME ofn{};
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof(file);
    EXPECT_FALSE(GetOpenFileNameA(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    WORD needed = 0;
    // On this error the first two bytes of the caller's buffer hold the needed size as a WORD
    // instead of text, so they are copied out as a number.
    std::memcpy(&needed, file, sizeof(needed));
    // The path has 28 characters, and the terminating zero makes 29.
    EXPECT_EQ(needed, 29);
}

TEST(FileDialog, TheRealDialogStartsInTheFolderWithTheWildcardsFilter)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // An empty answerer lets the real dialog open. The previous one is kept so that it can be put
    // back.
    const ModalAnswerer strict = SetModalAnswerer({});
    QStringList filters;
    QString directory;
    QObject timerContext;  // the timer ends with the test
    // DoModal blocks until the dialog closes, so the timer has to be set beforehand; it fires
    // inside the dialog's own event loop and works the dialog from there.
    QTimer::singleShot(0, &timerContext, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        directory = dialog->directory().absolutePath();
        dialog->selectNameFilter(filters.last());
        dialog->selectFile("mode1");
        // QFileDialog declares accept as protected, while it is public in QDialog. The cast only
        // gains access: the call is virtual and still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
    const CString initial = CString(folder.string()) + "/*.bin";
    CFileDialog dialog(FALSE, "dat_d", initial, OFN_OVERWRITEPROMPT, "(*.dat_d)|*.dat_d|*.*|*.*||");
    const INT_PTR result = dialog.DoModal();
    // Restored before the first ASSERT after the dialog, because a failing ASSERT leaves the test
    // at once and would leave later tests without their answerer.
    SetModalAnswerer(strict);
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(directory, QString::fromStdString(std::filesystem::canonical(folder).string()));
    // The wildcard of the initial name matches neither listed filter, so it comes first as a
    // filter of its own.
    EXPECT_EQ(filters, QStringList({"*.bin (*.bin)", "(*.dat_d) (*.dat_d)", "*.* (*)"}));
    EXPECT_EQ(dialog.GetFileName(), "mode1.dat_d");
    // The index is one-based and counts only the caller's filters. The last of the three shown was
    // selected, which is the second of the two passed in.
    EXPECT_EQ(dialog.m_ofn.nFilterIndex, 2u);
}

namespace {

// The callback receives the lParam of BROWSEINFO as its last argument. Once the browser is
// initialized it sends that back as the selection; TRUE says that it is a path string and not an
// item list.
int StartIn(HWND browser, UINT message, LPARAM, LPARAM start)
{
    if (message == BFFM_INITIALIZED && start)
        SendMessage(browser, BFFM_SETSELECTION, TRUE, start);
    return 0;
}

}  // namespace

TEST(FolderBrowser, StartsWhereTheCallBackSaysAndHandsBackThePath)
{
    // The trailing slash must not survive: the display name below is "Report", not empty, and the
    // path ends without a slash.
    ScopedAnswerer answerer([](const ModalRequest&) { return ModalAnswer::Paths({"/data/Report/"}); });
    char name[260] = "";
    BROWSEINFO info{};
    info.pszDisplayName = name;
    info.lpszTitle = "Choose a folder";
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = StartIn;
    // The start folder is given in Windows form and reaches the answerer as "C:/data".
    info.lParam = reinterpret_cast<LPARAM>("C:\\data");
    LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
    ASSERT_NE(chosen, nullptr);
    ASSERT_EQ(answerer.asked.size(), 1u);
    EXPECT_EQ(answerer.asked[0].kind, ModalKind::Folder);
    EXPECT_EQ(answerer.asked[0].initialPath, "C:/data");
    EXPECT_EQ(answerer.asked[0].caption, "Choose a folder");
    EXPECT_STREQ(name, "Report");
    char path[260] = "";
    EXPECT_TRUE(SHGetPathFromIDListA(chosen, path));
    EXPECT_STREQ(path, "/data/Report");
    LPMALLOC allocator = nullptr;
    ASSERT_EQ(SHGetMalloc(&allocator), NOERROR);
    // The caller owns the returned item list and frees it through the shell's allocator; the next
    // test uses CoTaskMemFree for the same purpose.
    allocator->Free(chosen);
    allocator->Release();
}

TEST(FolderBrowser, ACancelReturnsNoFolderAndALongPathIsNotCutShort)
{
    {
        ScopedAnswerer answerer([](const ModalRequest&) { return ModalAnswer::Button(IDCANCEL); });
        BROWSEINFO info{};
        EXPECT_EQ(SHBrowseForFolderA(&info), nullptr);
    }
    // With the slash the path has 301 characters, too many for the 260-byte buffer below.
    const CString deep = "/" + CString('d', 300);
    ScopedAnswerer answerer([&](const ModalRequest&) { return ModalAnswer::Paths({deep}); });
    BROWSEINFO info{};
    LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
    ASSERT_NE(chosen, nullptr);
    // The buffer starts non-empty so that the check can see it being emptied on failure.
    char path[260] = "x";
    EXPECT_FALSE(SHGetPathFromIDListA(chosen, path));
    EXPECT_STREQ(path, "");
    CoTaskMemFree(chosen);
}
