#include "editors/SystemEditFlags.h"

std::array<int, 5> g_systemEditFlags{};
