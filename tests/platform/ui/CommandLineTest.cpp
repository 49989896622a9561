/*
 * Checks how program arguments become a shell command, a file name and flags, and how they are
 * joined back into one line. The tests pass plain words to Parse, which lays them out as main
 * would receive them and returns the filled info. Expected commands then follow from the mark
 * before a word, its spelling and its place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CCommandLineInfo.h"

namespace {

CCommandLineInfo Parse(std::vector<std::string> words)
{
    // The program's name takes the first place, as in main. Were it read as a word, the empty case
    // would give FileOpen and not FileNew.
    words.insert(words.begin(), "dsp-tuner");
    std::vector<char*> argv;
    // The pointers lead into the strings of words itself, hence the loop by reference and the
    // insertion before it: a later insertion could move the strings.
    for (std::string& word : words)
        argv.push_back(word.data());
    CCommandLineInfo info;
    ParseCommandLineArguments(static_cast<int>(argv.size()), argv.data(), info);
    return info;
}

}  // namespace

TEST(CommandLine, RegistrationSwitchesAreRecognisedAfterEitherMarkInAnyCase)
{
    const struct {
        std::vector<std::string> words;
        CCommandLineInfo::ShellCommand command;
    } cases[] = {
        {{}, CCommandLineInfo::FileNew},
        {{"-RegServer"}, CCommandLineInfo::AppRegister},
        {{"/regserver"}, CCommandLineInfo::AppRegister},
        {{"-REGISTER"}, CCommandLineInfo::AppRegister},
        {{"/UnregServer"}, CCommandLineInfo::AppUnregister},
        {{"file.dat", "-unregserver"}, CCommandLineInfo::AppUnregister},
        {{"RegServer"}, CCommandLineInfo::FileOpen},  // without a mark it is a file name
        {{"--RegServer"}, CCommandLineInfo::FileNew},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.words).m_nShellCommand, c.command) << (c.words.empty() ? "" : c.words.back());
}

TEST(CommandLine, TheFirstPlainWordIsTheFileAndEmbeddingHidesTheSplash)
{
    const CCommandLineInfo info = Parse({"one.jssh", "two.jssh", "/Embedding"});
    // The second plain word does not replace the first.
    EXPECT_EQ(info.m_strFileName, "one.jssh");
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_TRUE(info.m_bRunEmbedded);
    EXPECT_FALSE(info.m_bShowSplash);
    EXPECT_TRUE(Parse({}).m_bShowSplash);

    std::string a = "x", b = "-y z";
    char* argv[] = {a.data(), a.data(), b.data()};
    // The first entry, the program's name, is left out, and the word with a space in it is joined
    // without quotes.
    EXPECT_EQ(JoinCommandLine(3, argv), "x -y z");
}
