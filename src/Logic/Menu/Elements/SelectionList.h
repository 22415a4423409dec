#pragma once

#include "Logic/Menu/Elements/MenuElement.h"
#include "Logic/Menu/Stacking.h"

namespace Korvane {

/// A screen's entries in order, one of them selected. It owns them. Positions count from 0.
class SelectionList : public Interface {
public:
    /// Builds an entry from a template and its own arguments, and adds it.
    template <class Entry, class... Arguments>
    Entry& Add(const ItemRef& panel, std::string_view templateFile, Arguments&&... arguments) {
        const auto entry = std::make_shared<Entry>(*this, templateFile, std::forward<Arguments>(arguments)...);
        AddItem(panel, entry);
        return *entry;
    }
    /// Attaches the entry's item to the panel. The selection does not change.
    MenuElement& AddItem(const ItemRef& panel, std::shared_ptr<MenuElement> entry, EntryFormatter formatter = {});

    int Count() const { return std::ssize(Items); }
    virtual MenuElement* GetSelection() const;
    void SetSelection(const MenuElement& entry) { SetSelection(FindPosition(entry)); }
    void SetSelection(std::optional<int> position);
    void UnsetSelection(const MenuElement& entry);
    void ActivateSelection();
    void DeactivateSelection();

    /// True when the selection changed.
    bool Prev() { return Step(-1); }
    bool Next() { return Step(1); }

    void Format(const ListFormat& format = {}) { Stack(format, std::nullopt); }
    void FormatTween(const ListFormat& format = {}) { Stack(format, FlyIn); }

    MenuScreen& Menu;
    std::vector<std::shared_ptr<MenuElement>> Items;
    /// The selection. Writing it activates nothing.
    std::optional<int> Active;
    /// For the entries that are built next.
    ItemRef Panel;
    /// Runs after each activation of the selection.
    Action ActivateCallback;

protected:
    /// The keys step through the list, and repeat while they are held.
    SelectionList(MenuScreen& menu, const KeyList& prevKeys, const KeyList& nextKeys, Stagger flyIn);

    virtual bool Step(int direction) = 0;
    virtual void StepByKey(int direction) { Step(direction); }
    /// Runs between the activation of the selected entry and `ActivateCallback`.
    virtual void ArrangeAroundSelection() {}
    std::optional<int> FindPosition(const MenuElement& entry) const;

private:
    void Stack(const ListFormat& format, std::optional<Stagger> stagger);

    const Stagger FlyIn;
    Scope Lifetime;
};

} // namespace Korvane
