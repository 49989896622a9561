/*
 * Splits the argument vector into switches and plain words and feeds them one by one to
 * ParseParam, which records them in the info object. Unknown switches are ignored.
 */
#include "platform/ui/CCommandLineInfo.h"

#include <strings.h>

namespace {

bool Is(const char* param, const char* name)
{
    return strcasecmp(param, name) == 0;
}

}  // namespace

void CCommandLineInfo::ParseParam(const char* param, BOOL isFlag, BOOL /*isLast*/)
{
    if (!param)
        return;
    if (!isFlag) {
        if (m_strFileName.IsEmpty()) {
            m_strFileName = param;
            // Only the default command changes to opening: after "/Register a.txt" the command is
            // still AppRegister, though the file name is kept. Later plain words are dropped.
            if (m_nShellCommand == FileNew)
                m_nShellCommand = FileOpen;
        }
        return;
    }
    if (Is(param, "RegServer") || Is(param, "Register")) {
        m_nShellCommand = AppRegister;
    } else if (Is(param, "UnregServer") || Is(param, "Unregister")) {
        m_nShellCommand = AppUnregister;
    } else if (Is(param, "Embedding")) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (Is(param, "Automation")) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    }
}

void ParseCommandLineArguments(int argc, char** argv, CCommandLineInfo& info)
{
    for (int i = 1; i < argc && argv[i]; ++i) {
        const char* word = argv[i];
        // A lone "-" counts as a switch with an empty name, which matches none.
        const bool flag = word[0] == '-' || word[0] == '/';
        info.ParseParam(flag ? word + 1 : word, flag, i + 1 == argc);
    }
}

CString JoinCommandLine(int argc, char** argv)
{
    CString line;
    for (int i = 1; i < argc && argv[i]; ++i) {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    return line;
}
