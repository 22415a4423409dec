#pragma once

#include "Logic/Menu/Elements/SelectionList.h"

namespace Korvane {

/// The selection list of every screen. Moving skips the entries that are disabled.
class NewItemList : public SelectionList {
public:
    explicit NewItemList(MenuScreen& menu, const KeyList& prevKeys = {}, const KeyList& nextKeys = {})
        : SelectionList(menu, prevKeys, nextKeys, BriskStagger) {}

    /// Makes the entry the `index`-th, counted from 1, without attaching its item.
    MenuElement& InsertItem(int index, std::shared_ptr<MenuElement> entry);
    /// Leaves `Active` as it is.
    void DelItem(const MenuElement& entry);
    void ReplaceItem(const MenuElement& entry, std::shared_ptr<MenuElement> successor);
    /// Counted from 1.
    std::optional<int> GetItemIndex(const MenuElement& entry) const;

    /// Moving past either end continues at the other.
    bool Wrapping = true;
    /// While false, the list's own keys do not move it.
    bool EnableInput = true;

private:
    bool Step(int direction) override;
    void StepByKey(int direction) override;
    std::optional<int> FindEnabled(int direction) const;
    void Retire(int position);
};

} // namespace Korvane
