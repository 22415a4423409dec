/*
 * Edits the list of entries and moves the selection to the next enabled one. The public index
 * counts from 1, while `Items` and `Active` count from 0. A removed or replaced entry is retired
 * before its slot changes.
 */
#include "Logic/Menu/Elements/NewItemList.h"

#include "Logic/Utils/Lists.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane {

// An index past the end appends: with 3 entries, 9 becomes 8 and is clamped to 3. `Active` does
// not shift with the entries behind the new one.
MenuElement& NewItemList::InsertItem(int index, std::shared_ptr<MenuElement> entry) {
    return **Items.insert(Items.begin() + ClampMinMax(index - 1, 0, Count()), std::move(entry));
}

void NewItemList::DelItem(const MenuElement& entry) {
    if (const std::optional<int> position = FindPosition(entry)) {
        Retire(*position);
        Items.erase(Items.begin() + *position);
    }
}

void NewItemList::ReplaceItem(const MenuElement& entry, std::shared_ptr<MenuElement> successor) {
    if (const std::optional<int> position = FindPosition(entry)) {
        Retire(*position);
        Items[*position] = std::move(successor);
    }
}

void NewItemList::Retire(int position) {
    Items[position]->Destroy();
    // The entry may be removing itself from inside one of its own callbacks.
    Menu.Engine.Retired.Add(Items[position]);
}

std::optional<int> NewItemList::GetItemIndex(const MenuElement& entry) const {
    const std::optional<int> position = FindPosition(entry);
    return position ? std::optional(*position + 1) : std::nullopt;
}

bool NewItemList::Step(int direction) {
    const std::optional<int> found = FindEnabled(direction);
    // With wrapping, the search ends at the selected entry itself, which counts as no move.
    if (!found || found == Active)
        return false;
    SetSelection(found);
    return true;
}

void NewItemList::StepByKey(int direction) {
    if (EnableInput)
        Step(direction);
}

// Tries as many positions as there are entries. From the last of 4, stepping forward starts at 4,
// which wraps to 0, or without wrapping finds nothing. With no selection it starts at 0 in either
// direction.
std::optional<int> NewItemList::FindEnabled(int direction) const {
    const int first = Active ? *Active + direction : 0;
    for (int tried = 0; tried < Count(); ++tried) {
        const int unwrapped = first + tried * direction;
        const int candidate = Wrapping ? Mod(unwrapped, Count()) : unwrapped;
        if (HasIndex(Items, candidate) && Items[candidate]->Enabled)
            return candidate;
    }
    return std::nullopt;
}

} // namespace Korvane
