#pragma once
// Whether a cloud login has succeeded during this run: 0 at start, 1 after a
// login the service accepted, for the rest of the run (there is no log-out).
// The user name of the last login lives with the other shared texts
// (g_cloudUserName, model/SharedStrings.h).

extern int g_cloudLoggedIn;
