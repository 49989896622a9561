#pragma once
// Hands an address to the desktop's handler for it (the browser for a web
// address, the mail program for a mail address). Tests install an opener of
// their own so that nothing outside the program starts.

#include <functional>

#include "platform/core/CString.h"

// True when the address was handed on.
using UrlOpener = std::function<bool(const CString& url)>;

// Installs an opener (an empty one restores the desktop's); returns the one before.
UrlOpener SetUrlOpener(UrlOpener opener);

// False for an address that is not well formed or that nothing took.
bool OpenUrl(const CString& url);
