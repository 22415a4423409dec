/*
 * Steps through a list without ends by letting `Active` grow or fall freely and reducing it only
 * on lookup.
 */
#include "Logic/Menu/Elements/CircularList.h"

#include "Logic/Utils/Numbers.h"

namespace Korvane::MenuElements {

MenuElement* CircularList::GetSelection() const {
    // Relies on `Mod` giving no negative result: with 5 entries, an `Active` of -1 has to mean
    // entry 4.
    return Active && !Items.empty() ? Items[Mod(*Active, Count())].get() : nullptr;
}

bool CircularList::Step(int direction) {
    const MenuElement* before = GetSelection();
    DeactivateSelection();
    // One round at most, so a list of disabled entries cannot loop forever. An empty list skips
    // the loop and returns false.
    for (int tried = 0; tried < Count(); ++tried) {
        Active = Active ? *Active + direction : 0;
        if (GetSelection()->Enabled)
            break;
    }
    ActivateSelection();
    return GetSelection() != before;
}

void CircularList::ArrangeAroundSelection() {
    for (int position = 0; position < Count(); ++position) {
        const MenuElement& entry = *Items[position];
        if (entry.FormatFunction)
            entry.FormatFunction(entry.Panel, entry.Item, position, *Active);
    }
}

} // namespace Korvane::MenuElements
