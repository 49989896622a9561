/*
 * Finds the control a key should move to by listing windows in order and stepping round the list.
 * NextTabStop lists the whole dialog through CollectTabOrder, while NextInGroup takes the run cut
 * out by GroupOf; both search with NextAround and fall back to the control they were given. The
 * lists are rebuilt on each call, so a control just hidden or disabled is skipped at once.
 */
#include "platform/ui/DialogNavigation.h"

#include <QWidget>

#include <algorithm>

#include "platform/ui/WindowHost.h"

namespace {

bool Usable(const WindowHost& control)
{
    return !control.Widget()->isHidden() && control.Widget()->isEnabled();
}

void CollectTabOrder(const WindowHost& parent, std::vector<WindowHost*>& order)
{
    for (WindowHost* child : ChildHosts(parent)) {
        // Such a container is no stop itself: its controls take its place in the order, and a
        // hidden or disabled one drops out with everything in it.
        if (child->exStyle & WS_EX_CONTROLPARENT) {
            if (Usable(*child))
                CollectTabOrder(*child, order);
            continue;
        }
        order.push_back(child);
    }
}

template <class Accept>
WindowHost* NextAround(const std::vector<WindowHost*>& order, const WindowHost* from, bool previous, Accept accept)
{
    const int count = static_cast<int>(order.size());
    if (count == 0)
        return nullptr;
    const auto found = std::find(order.begin(), order.end(), from);
    // An unknown start is set so that the first step lands on an end: from -1 forward to index 0,
    // from 0 backward to the last.
    const int start = found == order.end() ? (previous ? 0 : -1) : static_cast<int>(found - order.begin());
    for (int step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, so count is added: with 5
        // entries, one step back from 0 gives -1, then 4. The final step returns to the start,
        // which may accept itself.
        const int index = ((start + (previous ? -step : step)) % count + count) % count;
        if (accept(*order[static_cast<size_t>(index)]))
            return order[static_cast<size_t>(index)];
    }
    return nullptr;
}

}  // namespace

std::vector<WindowHost*> GroupOf(const WindowHost& control)
{
    WindowHost* parent = control.IsChildWindow() ? HostFromWidget(control.Widget()->parentWidget()) : nullptr;
    if (!parent)
        return {const_cast<WindowHost*>(&control)};
    const std::vector<WindowHost*> siblings = ChildHosts(*parent);
    const auto self = std::find(siblings.begin(), siblings.end(), &control);
    if (self == siblings.end())
        return {const_cast<WindowHost*>(&control)};
    // Walks back to the nearest WS_GROUP, the control's own included, or to the first sibling. For
    // A(group) B C(group) D, starting at B gives A and B.
    auto first = self;
    while (first != siblings.begin() && !((*first)->style & WS_GROUP))
        --first;
    auto last = self + 1;
    while (last != siblings.end() && !((*last)->style & WS_GROUP))
        ++last;
    return std::vector<WindowHost*>(first, last);
}

WindowHost* NextTabStop(const WindowHost& dialog, const WindowHost* control, bool previous)
{
    std::vector<WindowHost*> order;
    CollectTabOrder(dialog, order);
    WindowHost* next = NextAround(order, control, previous, [](const WindowHost& candidate) {
        return (candidate.style & WS_TABSTOP) && Usable(candidate);
    });
    return next ? next : const_cast<WindowHost*>(control);
}

WindowHost* NextInGroup(const WindowHost& control, bool previous)
{
    WindowHost* next = NextAround(GroupOf(control), &control, previous, Usable);
    return next ? next : const_cast<WindowHost*>(&control);
}
