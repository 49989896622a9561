#include "tests/platform/ui/TestApplication.h"

#include "platform/ui/WindowSystem.h"

void EnsureTestApplication()
{
    StartWindowSystem();  // once; the test environment has normally done it already
}
