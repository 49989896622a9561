#include "editors/EditorSelection.h"

int g_currentPage = kOutputPage;
int g_currentChannel = 0;
