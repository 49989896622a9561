#pragma once
// What the command line asks for, in the class library's terms: a switch is a
// word after "-" or "/"; "RegServer"/"Register" and "UnregServer"/"Unregister"
// (any case) ask for the server registration steps, after which the program
// ends; "Embedding" and "Automation" turn the splash screen off; the first
// plain word is a file to open.

#include "platform/core/CString.h"
#include "platform/core/RuntimeClass.h"
#include "platform/core/WinTypes.h"

class CCommandLineInfo : public CObject {
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };

    // One word of the command line, without its "-" or "/" when it is a switch.
    virtual void ParseParam(const char* param, BOOL isFlag, BOOL isLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
};

// Feeds each argument after the program name to info.ParseParam.
void ParseCommandLineArguments(int argc, char** argv, CCommandLineInfo& info);
// The arguments after the program name, joined by spaces (the raw command line).
CString JoinCommandLine(int argc, char** argv);
