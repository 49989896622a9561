#include "cloud/CloudLoginState.h"

int g_cloudLoggedIn = 0;
