/*
 * Answers border and edge widths from fixed values, without asking the platform.
 */
#include "platform/ui/SystemMetrics.h"

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    default: return 0;
    }
}
