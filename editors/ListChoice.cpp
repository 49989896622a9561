/*
 * Clamps the index to the list, so with five items 7 selects item 4; an empty list is left alone.
 */
#include "editors/ListChoice.h"

#include <algorithm>

void ShowChoice(CComboBox& list, int value)
{
    const int count = list.GetCount();
    if (count > 0)
        list.SetCurSel(std::clamp(value, 0, count - 1));
}
