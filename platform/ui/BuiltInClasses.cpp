#include "platform/ui/BuiltInClasses.h"

std::deque<WindowClass> BuiltInWindowClasses()
{
    return {PlainWindowClass(), EditWindowClass(), UpDownWindowClass()};
}
