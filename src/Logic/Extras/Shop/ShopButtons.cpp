/*
 * Builds the buttons that the shop and its dialog share, and ties them to pointer and keys. Add
 * files each button under an id, which a pointer release or Proceed passes to the one command
 * given to the list.
 */
#include "Logic/Extras/Shop/ShopButtons.h"

#include "Logic/Menu/Looks.h"

namespace Korvane {

ShopButton::ShopButton(Core& engine, const ItemRef& panel, EntryTemplate look, std::string_view key)
    : MenuLabel(engine, panel, look.Normal, key) {
    Offer(true);
}

void ShopButton::Select() {
    Show(Item->GetChild("HoverImage"));
}

void ShopButton::Deselect() {
    Hide(Item->GetChild("HoverImage"));
}

void ShopButton::Offer(bool offered) {
    Enabled = offered;
    Item->SetColorImmediate(offered ? Colors::Halfblack : Colors::Invisible);
    Show(NameItem, offered);
}

ShopButtons::ShopButtons(MenuScreen& screen, ShopCommand run)
    : ItemList(screen.Engine), Screen(screen), Run(std::move(run)) {
    Active = -1;
}

ShopButton& ShopButtons::Add(const ItemRef& panel, EntryTemplate look, std::string_view key, const std::string& id) {
    ShopButton& button = AddItem(std::make_shared<ShopButton>(Screen.Engine, panel, look, key), id);
    // The handler keeps a reference, so the button must stay in the list for as long as the screen
    // can call it.
    Screen.OnPointerEnter(button.Item, [this, &button] { SetSelection(button); });
    Screen.OnPointerRelease(button.Item, [this, id] { Run(id); });
    return button;
}

void ShopButtons::Proceed() const {
    // With no selection there is no button, and the key does nothing.
    if (const ListEntry* button = GetSelectedItem(); button && button->Enabled)
        Run(GetSelectedID());
}

} // namespace Korvane
