#pragma once

#include "Logic/Menu/Stacking.h"

#include <string>

namespace Korvane {

class Core;

/// The older list. Its entries attach themselves to their panels, and its owner drives it: it listens to no key.
class ItemList {
public:
    explicit ItemList(Core& engine) : Engine(engine) {}
    ItemList(const ItemList&) = delete;

    /// An id becomes the internal name of the entry's item.
    template <class Entry>
    Entry& AddItem(std::shared_ptr<Entry> entry, std::optional<std::string_view> id = {}) {
        Append(entry, id);
        return *entry;
    }
    /// The list only ever grows at its end.
    void InsertItem(int /*position*/, const std::shared_ptr<ListEntry>&) {}
    void SetItem(int position, std::shared_ptr<ListEntry> entry);
    /// Leaves `Active` as it is.
    void DelItem(int position);
    /// Makes the list as new. The items stay on their panels.
    void Clear();

    ListEntry* GetItem(const ItemRef& menuItem) const;
    /// Counted from 1.
    std::optional<int> GetItemIndex(const ListEntry* entry) const;
    /// Counted from 1.
    std::optional<int> GetMenuItemIndex(const ItemRef& menuItem) const;
    ListEntry* GetSelectedItem() const;
    /// The empty text without a selection.
    std::string GetSelectedID() const;

    void Format(const ListFormat& format = {}) { FormatList(Items, Active, format, std::nullopt); }
    void FormatTween(const ListFormat& format = {}) { FormatList(Items, Active, format, SlowStagger); }

    void Prev() { Step(-1); }
    void Next();
    /// True when the selection moved.
    bool SetSelection(const ListEntry& entry);

    std::vector<std::shared_ptr<ListEntry>> Items;
    int Active = 0; ///< -1 is none.

private:
    void Append(const std::shared_ptr<ListEntry>& entry, std::optional<std::string_view> id);
    void Step(int direction);
    void Retire(std::shared_ptr<ListEntry> entry);

    Core& Engine;
};

} // namespace Korvane
