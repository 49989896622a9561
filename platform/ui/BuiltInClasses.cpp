/*
 * Builds a new deque of the class descriptions at each call, the plain window first and the tool
 * tip last.
 */
#include "platform/ui/BuiltInClasses.h"

std::deque<WindowClass> BuiltInWindowClasses()
{
    return {PlainWindowClass(), DialogWindowClass(), EditWindowClass(), UpDownWindowClass(), ButtonWindowClass(),
            StaticWindowClass(), ComboBoxWindowClass(), TabWindowClass(),
            ProgressWindowClass(), ListBoxWindowClass(), ListViewWindowClass(), ToolTipWindowClass()};
}
