#pragma once

#include "Host/LayoutItem.h"

namespace Korvane {

class ItemList;

/// What every kind of list holds. An operation that an entry has no use for does nothing.
class ListEntry : public Interface {
public:
    /// Shows the selected look.
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void SetText(std::string_view /*text*/) {}
    /// The horizontal keys. True when they moved something.
    virtual bool Left() { return false; }
    virtual bool Right() { return false; }

    /// The highlight of `ItemList`. Every list also calls `Select` on its selected entry after laying it out.
    virtual void Select() {}
    virtual void Deselect() {}
    virtual bool OffersSelect() const { return false; }

    /// The removal hook; it is told the position that the entry had.
    virtual void DelItem(int /*position*/) {}

    ItemRef Item;
    ItemRef Panel; ///< Holds the item.
    /// Only an enabled entry is reached by keys and answers the pointer.
    bool Enabled = false;
    /// The `ItemList` that gave the entry an id.
    ItemList* Parent = nullptr;

protected:
    void TakeOffPanel() {
        if (Panel)
            Panel->DelItem(Item);
    }
};

} // namespace Korvane
