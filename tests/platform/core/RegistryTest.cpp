/*
 * Checks the registry functions, whose keys and values are kept in a settings.ini file in a
 * temporary folder. Tests create keys and values, reload the settings and read them back, or write
 * damaged text into the file first and then reload it. Key handles carry the access they were
 * opened with and have to be closed, while the roots stay open. A change that cannot be written
 * must leave no trace in memory, and a file that cannot be read must not be overwritten.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Registry.h"
#include "tests/support/TempSettings.h"

namespace {

constexpr const char* kFirmwareKey = "Software\\R5M.exe\\DspMcu";

class RegistryTest : public ::testing::Test {
protected:
    // Creates the key with any missing parents, or opens it if it exists; the caller closes the
    // handle. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    HKEY Create(const char* path, DWORD* disposition = nullptr, HKEY root = HKEY_CURRENT_USER)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                                 disposition),
                  ERROR_SUCCESS);
        return key;
    }
    static LSTATUS SetString(HKEY key, const char* name, const std::string& text)
    {
        // The size counts the terminating NUL, which is stored as part of the string.
        return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>(text.size() + 1));
    }
    // The value's bytes, or the error code as text.
    static std::string Query(HKEY key, const char* name, DWORD room = 300, DWORD* type = nullptr)
    {
        std::string buffer(room, '#');
        DWORD size = room;
        const LSTATUS status = RegQueryValueEx(key, name, nullptr, type, reinterpret_cast<BYTE*>(buffer.data()), &size);
        // The call has set size to the bytes delivered, so a string keeps its NUL here: a stored
        // "p" comes back as 2 bytes.
        return status == ERROR_SUCCESS ? buffer.substr(0, size) : "error " + std::to_string(status);
    }

    TempSettings settings;
};

}  // namespace

TEST_F(RegistryTest, FirmwareKeyIsCreatedOnceAndPersists)
{
    HKEY key = nullptr;
    // The key must be absent at first, or the disposition checked below would say nothing about
    // creation.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kFirmwareKey, 0, KEY_ALL_ACCESS, &key), ERROR_FILE_NOT_FOUND);
    DWORD disposition = 0;
    key = Create(kFirmwareKey, &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(SetString(key, "Name", ""), ERROR_SUCCESS);
    EXPECT_EQ(SetString(key, "Path", "/home/u/DataFile/*.bin"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    settings.Reload();
    RegCloseKey(Create(kFirmwareKey, &disposition));
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    // Spelled differently on purpose: key names match in any case, and so do value names, as
    // "path" for "Path" shows.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software\\r5m.EXE\\dspmcu", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0;
    // 22 characters and the NUL. The explicit length is needed, as a std::string built from the
    // bare literal would stop before the NUL.
    EXPECT_EQ(Query(key, "path", 260, &type), std::string("/home/u/DataFile/*.bin\0", 23));
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(Query(key, "Name"), std::string(1, '\0'));
    EXPECT_EQ(Query(key, "Other"), "error 2");
    EXPECT_EQ(SetString(key, "Name", "x"), ERROR_ACCESS_DENIED);  // opened for reading
    RegCloseKey(key);

    // The file keeps the spelling used at creation, not that of the later lookup.
    const std::string file = settings.Folder().ReadText("settings.ini");
    EXPECT_NE(file.find("[HKEY_CURRENT_USER\\Software\\R5M.exe\\DspMcu]\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\"Path\"=\"/home/u/DataFile/*.bin\"\n"), std::string::npos) << file;
}

TEST_F(RegistryTest, BufferSizeRules)
{
    HKEY key = Create(kFirmwareKey);
    SetString(key, "Name", "abcdef");
    // The value takes 7 bytes, six letters and the NUL. The '#' filling shows what the call wrote:
    // with room for 8, the last byte stays.
    struct Case {
        DWORD room;
        LSTATUS status;
        DWORD size;
        std::string buffer;
    } cases[] = {
        {7, ERROR_SUCCESS, 7, std::string("abcdef\0", 7)},
        {8, ERROR_SUCCESS, 7, std::string("abcdef\0#", 8)},
        {6, ERROR_MORE_DATA, 7, "######"},  // nothing copied, the size needed reported
        {0, ERROR_MORE_DATA, 7, ""},
    };
    for (const Case& c : cases) {
        std::string buffer(c.room, '#');
        DWORD size = c.room;
        BYTE spare = 0;
        // A null data pointer would only ask for the size, so the case without room passes a real
        // byte to reach the too-small result.
        BYTE* data = c.room ? reinterpret_cast<BYTE*>(buffer.data()) : &spare;
        EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, nullptr, data, &size), c.status);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(buffer, c.buffer);
    }
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 7u);
    BYTE byte;
    // A buffer without a size is refused, since the call could not know how much fits.
    EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, nullptr, &byte, nullptr), ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(RegistryTest, ValuesOfEveryKindSurviveTheFile)
{
    // Brackets and percent signs mean something in the file's key lines, so these names must come
    // through a reload unchanged.
    HKEY key = Create("Software\\Odd % names]\\[x]");
    const DWORD number = 0x12345678;
    const BYTE blob[] = {0x00, 0xFF, 0x0A};
    // The quote, the backslash and the line break would end or split a quoted line if they were
    // written as they are.
    const std::string text = "引号\"与\\反斜杠\nline 2\t;=[";
    EXPECT_EQ(SetString(key, "Text", text), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueEx(key, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueEx(key, "Blob", 0, REG_BINARY, blob, 3), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueEx(key, "Empty", 0, REG_BINARY, nullptr, 0), ERROR_SUCCESS);
    // A string given without its NUL, or with text after one, is kept up to the NUL.
    EXPECT_EQ(RegSetValueEx(key, "NoNul", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 3), ERROR_SUCCESS);
    // Of the 5 bytes given, "ab" and its NUL are kept, so 3 come back.
    EXPECT_EQ(RegSetValueEx(key, "Cut", 0, REG_SZ, reinterpret_cast<const BYTE*>("ab\0cd"), 5), ERROR_SUCCESS);
    // An empty value name means the key's default value, which is read back below with a null
    // name.
    EXPECT_EQ(RegSetValueEx(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>("default"), 8), ERROR_SUCCESS);
    RegCloseKey(key);

    settings.Reload();
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Odd % names]\\[x]", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0;
    EXPECT_EQ(Query(key, "Text"), text + '\0');
    // The raw bytes of the DWORD, lowest first: 0x12345678 is stored as 78 56 34 12.
    EXPECT_EQ(Query(key, "Number", 300, &type), std::string("\x78\x56\x34\x12", 4));
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(Query(key, "Blob", 300, &type), std::string("\x00\xFF\x0A", 3));
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(Query(key, "Empty"), "");
    EXPECT_EQ(Query(key, "NoNul"), std::string("abc\0", 4));
    EXPECT_EQ(Query(key, "Cut"), std::string("ab\0", 3));
    EXPECT_EQ(Query(key, nullptr), std::string("default\0", 8));
    RegCloseKey(key);
}

TEST_F(RegistryTest, SubkeysAreEnumeratedByName)
{
    // These four calls leave three subkeys of Software, because ALPHA names the existing alpha.
    // Creating a deeper path also creates the keys above it.
    RegCloseKey(Create("Software\\Beta"));
    RegCloseKey(Create("Software\\alpha\\deep"));
    RegCloseKey(Create("Software\\ALPHA\\other"));
    RegCloseKey(Create("Software\\Alpha!"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_SUCCESS);
    std::string names;
    char name[16];
    DWORD index = 0;
    for (;; ++index) {
        // Set anew for each call: it holds the room on the way in and the name's length without
        // the NUL on the way out.
        DWORD size = sizeof name;
        if (RegEnumKeyEx(key, index, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names += std::string(name, size) + "|";
    }
    // Sorted without regard to case, with the first spelling kept and the shorter name before the
    // one it begins.
    EXPECT_EQ(names, "alpha|Alpha!|Beta|");
    // "alpha" needs 6 bytes with its NUL, so 4 are too few.
    DWORD small = 4;
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &small, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Enum", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\alpha"), ERROR_FILE_NOT_FOUND);  // has subkeys
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Beta"), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Beta", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, UnreadableLinesAreSkippedAndTheRestKept)
{
    // Each damaged line fails in its own way: a value before any key, a missing closing quote,
    // digits that are not hexadecimal, and a bad percent sequence in a key name. The last key uses
    // CRLF line ends, which must still be read.
    settings.Folder().WriteText("settings.ini",
                                "; comment\n"
                                "\"orphan\"=\"no key yet\"\n"
                                "[HKEY_CURRENT_USER\\Software\\R5M.exe\\DspMcu]\n"
                                "\"Name\"=\"a.bin\"\n"
                                "\"Broken\"=\"unterminated\n"
                                "\"Num\"=dword:zz000000\n"
                                "[HKEY_CURRENT_USER\\Bad%zzKey]\n"
                                "\"Lost\"=\"x\"\n"
                                "[HKEY_CURRENT_USER\\Software\\Good]\r\n"
                                "\"Path\"=\"p\"\r\n");
    settings.Reload();
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kFirmwareKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(Query(key, "Name"), std::string("a.bin\0", 6));
    EXPECT_EQ(Query(key, "Broken"), "error 2");
    // A key line that cannot be read also ends the key before it, or Lost would turn up here.
    EXPECT_EQ(Query(key, "Lost"), "error 2");
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Good", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(Query(key, "Path"), std::string("p\0", 2));
    RegCloseKey(key);
}

TEST_F(RegistryTest, AChangeThatCannotBeWrittenIsNotMade)
{
    settings.Folder().WriteText("blocker", "a file where the folder should be");
    // A plain file stands where the parent folder should be, so the folder cannot be created
    // whatever rights the user has.
    SetSettingsFolder(settings.Folder().Path("blocker/sub"));
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kFirmwareKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_WRITE_FAULT);
    // The failed creation must not leave the key in memory, where later reads would find it
    // although it was never stored.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kFirmwareKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, AFileThatCannotBeReadIsNeverWrittenOver)
{
    // Larger than any settings file the program reads: present, but not readable as settings.
    const std::string path = settings.Folder().Path("settings.ini").str();
    // The unnamed stream creates the file and closes it at the end of the statement, before
    // truncate extends it to 17 MiB.
    std::ofstream{path};
    ASSERT_EQ(truncate(path.c_str(), 17 << 20), 0);
    settings.Reload();
    EXPECT_NE(SettingsLoadProblem().find("cannot be read"), std::string::npos);
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kFirmwareKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_WRITE_FAULT);
    // An unchanged size shows that the refused change did not replace the file.
    EXPECT_EQ(std::filesystem::file_size(path), 17u << 20);
}

TEST_F(RegistryTest, BadLinesAreKeptAsideOnceBeforeTheFirstChangeDropsThem)
{
    const std::string damaged = "[HKEY_CURRENT_USER\\Software\\Good]\n\"Path\"=\"p\"\n\"Broken\"=\"unterminated\n";
    settings.Folder().WriteText("settings.ini", damaged);
    settings.Reload();
    EXPECT_NE(SettingsLoadProblem().find("line 3"), std::string::npos) << SettingsLoadProblem();
    // This first change rewrites the file without the bad line, so the damaged text must have been
    // copied aside by then.
    RegCloseKey(Create(kFirmwareKey));
    EXPECT_EQ(settings.Folder().ReadText("settings.ini.unreadable"), damaged);
    EXPECT_EQ(settings.Folder().ReadText("settings.ini").find("Broken"), std::string::npos);
    // Replaced by hand so that a second copy, made at the next change, would show.
    settings.Folder().WriteText("settings.ini.unreadable", "the user's own notes");
    RegCloseKey(Create("Software\\Second"));
    EXPECT_EQ(settings.Folder().ReadText("settings.ini.unreadable"), "the user's own notes");
}

TEST_F(RegistryTest, ANewSettingsFileIsForItsOwnerOnly)
{
    EXPECT_EQ(SettingsLoadProblem(), "");
    RegCloseKey(Create(kFirmwareKey));
    struct stat info {};
    ASSERT_EQ(stat(settings.Folder().Path("settings.ini").c_str(), &info), 0);
    // Read and write for the owner, nothing for the group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(RegistryTest, HandlesAreChecked)
{
    HKEY key = Create(kFirmwareKey);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A handle that has been closed must be recognised, and the query below reports the same error
    // as its number, 6.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(Query(key, "Name"), "error 6");
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);  // the roots stay open
    // The null here is the place for the result, not the key, and it gives the same error as a bad
    // handle.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kFirmwareKey, 0, KEY_READ, nullptr), ERROR_INVALID_HANDLE);
}
