#include "platform/io/HandleWait.h"

#include <vector>

DWORD WaitForEventsOrInput(std::initializer_list<HANDLE> events, HANDLE input, const Deadline& deadline)
{
    std::vector<HANDLE> handles(events);
    handles.push_back(input);
    const int ms = deadline.RemainingMs();
    return WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE,
                                  ms < 0 ? INFINITE : static_cast<DWORD>(ms));
}
