/*
 * Holds a screen's entries and tracks which one is selected. A change of selection runs in a fixed
 * order: the old entry is deactivated, `Active` is written, the new entry is activated, the
 * subclass arranges the list, and `ActivateCallback` runs last.
 */
#include "Logic/Menu/Elements/SelectionList.h"

#include "Logic/Utils/Lists.h"

namespace Korvane {

SelectionList::SelectionList(MenuScreen& menu, const KeyList& prevKeys, const KeyList& nextKeys, Stagger flyIn)
    : Menu(menu), FlyIn(flyIn) {
    Menu.OnKeys(prevKeys, Lifetime.Guard([this] { StepByKey(-1); }), ListenerType::TimedDown);
    Menu.OnKeys(nextKeys, Lifetime.Guard([this] { StepByKey(1); }), ListenerType::TimedDown);
}

MenuElement& SelectionList::AddItem(const ItemRef& panel, std::shared_ptr<MenuElement> entry,
                                    EntryFormatter formatter) {
    // The entry is not in the list yet, so `Count()` is the position it will take: the third entry
    // gets 2.
    if (formatter)
        formatter(panel, entry->Item, Count(), 0);
    if (entry->Item)
        panel->AddItem(entry->Item);
    entry->FormatFunction = std::move(formatter);
    entry->Panel = panel;
    return *Items.emplace_back(std::move(entry));
}

// `Active` can outlast the entry it pointed to, so a position outside the list counts as no
// selection.
MenuElement* SelectionList::GetSelection() const {
    return Active && HasIndex(Items, *Active) ? Items[*Active].get() : nullptr;
}

void SelectionList::SetSelection(std::optional<int> position) {
    if (position == Active)
        return;
    // Must come before the write to `Active`, through which it finds the old entry.
    DeactivateSelection();
    Active = position;
    ActivateSelection();
}

void SelectionList::UnsetSelection(const MenuElement& entry) {
    if (GetSelection() == &entry)
        SetSelection(std::nullopt);
}

void SelectionList::ActivateSelection() {
    MenuElement* selection = GetSelection();
    if (!selection)
        return;
    selection->Activate();
    ArrangeAroundSelection();
    // The copy keeps the running function alive if it assigns a new `ActivateCallback`.
    if (const Action callback = ActivateCallback)
        callback();
}

void SelectionList::DeactivateSelection() {
    if (MenuElement* selection = GetSelection())
        selection->Deactivate();
}

std::optional<int> SelectionList::FindPosition(const MenuElement& entry) const {
    const auto found = std::ranges::find_if(Items, [&](const auto& item) { return item.get() == &entry; });
    return found == Items.end() ? std::nullopt : std::optional<int>(found - Items.begin());
}

void SelectionList::Stack(const ListFormat& format, std::optional<Stagger> stagger) {
    FormatList({Items.begin(), Items.end()}, Active, format, stagger);
}

} // namespace Korvane
