#include "res/DialogTemplate.h"

// The program's windows list their templates here as they are built.
std::span<const DialogTemplate* const> DialogTemplates()
{
    return {};
}
