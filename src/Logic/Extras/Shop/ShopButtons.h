#pragma once

#include "Logic/Menu/ItemList.h"
#include "Logic/Menu/MenuScreen.h"
#include "Logic/Menu/Support/MenuLabel.h"
#include "Logic/Menu/Templates.h"

namespace Korvane {

/// Runs the shop's command of that id.
using ShopCommand = std::function<void(const std::string& id)>;

/// A label that shows when it is selected.
class ShopButton final : public MenuLabel {
public:
    ShopButton(Core& engine, const ItemRef& panel, EntryTemplate look, std::string_view key);

    void Select() override;
    void Deselect() override;
    bool OffersSelect() const override { return true; }
    /// A button that is not offered is disabled and cannot be seen.
    void Offer(bool offered);
};

/// A list of buttons, at first without a selection. Pointing at one selects it, and releasing it runs its id.
class ShopButtons : public ItemList {
public:
    ShopButtons(MenuScreen& screen, ShopCommand run);

    ShopButton& Add(const ItemRef& panel, EntryTemplate look, std::string_view key, const std::string& id);
    /// Runs the id of the selected button, if that is enabled.
    void Proceed() const;

private:
    MenuScreen& Screen;
    const ShopCommand Run;
};

} // namespace Korvane
