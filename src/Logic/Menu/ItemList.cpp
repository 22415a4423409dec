/*
 * Keeps shared entries in a vector with one selected position, `Active`, which counts from 0 while
 * the index lookups count from 1. Stepping and direct selection both deselect the old entry before
 * they select the new one. Entries that leave the list pass through `Retire`, which clears
 * `Parent` and hands the ownership to `Engine.Retired`.
 */
#include "Logic/Menu/ItemList.h"

#include "Logic/Engine/Core.h"
#include "Logic/Utils/Lists.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

template <class Test>
std::optional<int> FindNumber(const std::vector<std::shared_ptr<ListEntry>>& entries, Test matches) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return matches(*entry); });
    // An entry at offset 2 gives 3, so callers subtract 1 before they index `Items`.
    return found == entries.end() ? std::nullopt : std::optional<int>(found - entries.begin() + 1);
}

} // namespace

void ItemList::Append(const std::shared_ptr<ListEntry>& entry, std::optional<std::string_view> id) {
    Items.push_back(entry);
    if (entry->Item && id) {
        entry->Item->SetIntName(*id);
        entry->Parent = this;
    }
}

void ItemList::SetItem(int position, std::shared_ptr<ListEntry> entry) {
    if (!HasIndex(Items, position))
        return;
    Items[position]->DelItem(position);
    Retire(std::exchange(Items[position], std::move(entry)));
}

void ItemList::DelItem(int position) {
    if (!HasIndex(Items, position))
        return;
    // This copy keeps the entry alive after the erase, for its removal hook and for `Retire`.
    const std::shared_ptr<ListEntry> entry = Items[position];
    Items.erase(Items.begin() + position);
    entry->DelItem(position);
    Retire(entry);
}

void ItemList::Clear() {
    // The list is already empty while the old entries are retired. Their `DelItem` hook is not
    // called.
    for (const auto& entry : std::exchange(Items, {}))
        Retire(entry);
    Active = 0;
}

void ItemList::Retire(std::shared_ptr<ListEntry> entry) {
    entry->Parent = nullptr;
    Engine.Retired.Add(std::move(entry));
}

ListEntry* ItemList::GetItem(const ItemRef& menuItem) const {
    const std::optional<int> number = GetMenuItemIndex(menuItem);
    return number ? Items[*number - 1].get() : nullptr;
}

std::optional<int> ItemList::GetItemIndex(const ListEntry* entry) const {
    return FindNumber(Items, [&](const ListEntry& candidate) { return &candidate == entry; });
}

std::optional<int> ItemList::GetMenuItemIndex(const ItemRef& menuItem) const {
    // Without the null test, an empty reference would match the first entry that has no item.
    return FindNumber(Items, [&](const ListEntry& candidate) { return menuItem && candidate.Item == menuItem; });
}

ListEntry* ItemList::GetSelectedItem() const {
    return HasIndex(Items, Active) ? Items[Active].get() : nullptr;
}

std::string ItemList::GetSelectedID() const {
    const ListEntry* entry = GetSelectedItem();
    return entry && entry->Item ? entry->Item->GetIntName() : "";
}

void ItemList::Next() {
    if (Items.empty())
        return;
    Engine.Print(std::to_string(Active));
    Engine.Print(std::to_string(Items.size()));
    Step(1);
    Engine.Print(std::to_string(Active));
}

void ItemList::Step(int direction) {
    const int count = std::ssize(Items);
    if (count == 0)
        return;
    if (ListEntry* entry = GetSelectedItem())
        entry->Deselect();
    for (int tried = 0; tried < count; ++tried) {
        // Wraps round: with four entries, a step of 1 from 3 gives 0. From -1 it gives 0 as well.
        // If no entry is enabled, a valid `Active` comes back to where it began and that entry is
        // selected again.
        Active = Mod(Active + direction, count);
        if (Items[Active]->Enabled)
            break;
    }
    Items[Active]->Select();
}

bool ItemList::SetSelection(const ListEntry& entry) {
    const std::optional<int> number = GetItemIndex(&entry);
    // Selecting the current entry again is refused here, so it gets no second `Deselect` and
    // `Select`.
    if (!number || !entry.OffersSelect() || *number - 1 == Active)
        return false;
    if (ListEntry* selected = GetSelectedItem())
        selected->Deselect();
    Active = *number - 1;
    Items[Active]->Select();
    return true;
}

} // namespace Korvane
