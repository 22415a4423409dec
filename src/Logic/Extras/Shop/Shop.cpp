/*
 * Runs the shop screen by turning keys, pointer releases and dialog answers into command ids for
 * Goto, which hands them to Run or, while the dialog is open, to Answer. Choosing a category or
 * stepping to another model ends in FillShopItems, which refills the strip and calls ShowSelection
 * to record the selection and update text and preview. A purchase goes from Buy, in most
 * categories through a question, to BuyItem and then BoughtProduct. State holds the active
 * category, the selections and the preview that these steps share.
 */
#include "Logic/Extras/Shop/Shop.h"

#include "Logic/Extras/ExtraScreenClasses.h"
#include "Logic/Game/GameData.h"

namespace Korvane {
namespace {

constexpr EntryTemplate CategoryLabel{"Elements\\MP_text_template.qvMenu"};
constexpr Point LabelGap{-9, 12};
constexpr Point BuyButtonPlace{18, -48};

} // namespace

Shop::Shop(ScreenContext& context, ShopState& state)
    : BasicScreen(context, Screens::Shop, &Screens::MainMenu, Hiding::ByFade), State(state) {
    ShowDirt();
    StartAs(Main, Colors::White, 10);
    // The preview objects must exist before UpdateShopData, which asks them for vehicle skins and
    // shows the first selection.
    State.Preview.LoadGarage();
    AddCategoryLabels();
    UpdateShopData();
    Details.HideDetails();
    ListenToKeys();
}

void Shop::AddCategoryLabels() {
    for (const ShopCategory& category : ShopCategories) {
        if (category.LabelKey.empty())
            continue;
        Items.Add(Child("Items"), CategoryLabel, category.LabelKey, std::string(category.ID));
        // Items already holds the three bottom buttons, so the labels are also kept apart. Their
        // indices here are what MarkedLabel counts: bundles 0, packages 1, cars 2, paint packages
        // 3, characters 4.
        CategoryItems.push_back(Items.Items.back());
    }
    FormatList(CategoryItems, std::nullopt, {.Gap = LabelGap, .ItemAnchor = Anchors::TopRight}, std::nullopt);
    FormatList(CategoryItems, std::nullopt, {.Offset = {80, 0}, .Gap = LabelGap}, SlowStagger);
}

void Shop::ListenToKeys() {
    const MenuKeys& keys = MenuSystem.Keys;
    OnKeys(
        keys.UpButtons, [this] { Up(); }, ListenerType::TimedDown);
    OnKeys(
        keys.DownButtons, [this] { Down(); }, ListenerType::TimedDown);
    OnKeys(
        keys.LeftButtons, [this] { OnSidewaysKey(-1); }, ListenerType::TimedDown);
    OnKeys(
        keys.RightButtons, [this] { OnSidewaysKey(1); }, ListenerType::TimedDown);
    OnKeys(keys.SelectButtons, [this] { Proceed(); });
    OnKeys(keys.BackButtons, [this] { Goto("back"); });
}

void Shop::OnSidewaysKey(int direction) {
    if (Dialog.ConfirmVisible)
        Dialog.Items_Confirm.Prev();
    else if (State.ActiveCategory->HoldsPaints() && Strip.IsAtEnd(direction))
        Goto(direction < 0 ? "left_extra" : "right_extra");
    else
        Goto(direction < 0 ? "left" : "right");
}

// After a command, the buy button follows the item that is now selected. The id "buy" withdraws
// it, and the next command that gets through offers it again unless the item is locked.
void Shop::Goto(const std::string& itemID) {
    if (!Dialog.ConfirmVisible)
        Run(itemID);
    else if (itemID == "no" || itemID == "yes")
        Answer(itemID == "yes");
    else
        return;
    // Only an item on the strip decides whether it can be bought.
    if (const ShopItem* item = Strip.GetSelectedItem())
        BuyButton.Offer(itemID != "buy" && !item->Locked);
}

void Shop::Run(const std::string& itemID) {
    if (const ShopCategory* category = FindShopCategory(itemID)) {
        ChooseCategory(*category);
    } else if (itemID == "back" && !Details.DetailsVisible) {
        // While the details are open, "back" only closes them; it takes a second one to leave the
        // shop.
        Back();
    } else if (itemID == "back" || itemID == "info") {
        Details.DetailsVisible ? Details.HideDetails() : Details.ShowDetails();
        Engine.PlaySound("Clicked.wav");
    } else if (itemID == "menushop") {
        ShowSelection();
    } else if (itemID == "left" || itemID == "right") {
        StepTile(itemID == "left" ? -1 : 1);
    } else if (itemID == "left_extra") {
        Left();
        RestartSkins();
    } else if (itemID == "right_extra") {
        Right();
        RestartSkins();
    } else if (itemID == "buy") {
        Buy();
    } else if (itemID == "buyitem") {
        BuyItem();
    }
}

void Shop::Answer(bool yes) {
    // The dialog closes first because "buyitem" can open it again with the next question, which a
    // later HideConfirm would shut at once.
    Dialog.HideConfirm();
    // HideConfirm leaves ConfirmAction as it was. In this question "no" means paying coins for the
    // item, and "yes" means going to the bundles.
    if (Dialog.ConfirmAction == ShopQuestion::BuyOrSeeBundles)
        return Run(yes ? "bundles" : "buyitem");
    // The refresh uses the preview objects, so it has to run before Back drops them.
    UpdateShopData();
    if (!yes)
        Back();
}

void Shop::Back() {
    // The preview belongs to State and not to this screen. Dropping its objects here lets the next
    // LoadGarage make new ones.
    State.Preview.DeleteGarage();
    Engine.Host.System.ScrapClose();
    HandOver(Screens::MainMenu, nullptr);
}

void Shop::ChooseCategory(const ShopCategory& category) {
    if (category.HoldsModels())
        Details.HideDetails();
    FillShopItems(category);
    Engine.PlaySound("Clicked.wav");
}

void Shop::FillShopItems(const ShopCategory& category) {
    if (State.Vodadevo)
        Data.ActiveGameMode = &State.Vodadevo->GetGameMode();
    // ListItems and ShowSelection both read the active category, so it is set before either runs.
    State.ActiveCategory = &category;
    // Paints have no label and mark number 3, that of the paint packages. Skins (5) and skin
    // packages (6) lie beyond the five labels, so nothing is marked for them.
    for (int index = 0; index < std::ssize(CategoryItems); ++index)
        Show(CategoryItems[index]->Item->GetChild("Marked"), index == category.MarkedLabel);

    const ShopItems items = State.ListItems();
    const bool stocked = !items.empty();
    Strip.Fill(items);
    const bool showsPackage = stocked && category.HoldsPackages();
    if (showsPackage)
        Details.ShowBackPanel();
    else
        Details.HideBackPanel();
    Details.ChangeCenterButton(showsPackage ? InfoButton::Info : InfoButton::None);
    BuyButton.Panel->SetPos(stocked ? BuyButtonPlace : Point{});
    Show(Child("Shop_NoItems"), !stocked);
    // Packages and an empty strip have no model to show. For other goods, ShowSelection loads the
    // new model below.
    if (!stocked || category.HoldsPackages())
        State.Preview.UnloadGarage();
    // ShowSelection returns early when there is no item, so the previous item's text and price
    // have to be cleared here.
    if (!stocked) {
        Details.UpdateDescription("", "-.--");
        Details.HideDetails();
    }
    ShowSelection();
}

void Shop::ShowSelection() {
    ShopItem* item = Strip.GetSelectedItem();
    // Both are stored because FindSelection restores packages by index and other goods by item.
    State.GetShelf().SelectedIndex = Strip.Tiles.Active;
    State.GetShelf().SelectedItem = item;
    if (!item)
        return;
    Details.UpdateDescription(item->ShopDescription, std::to_string(item->ShopPriceCoins));
    switch (State.ActiveCategory->Holds) {
    case Goods::Cars: return UpdateCar(static_cast<const ShopModel&>(*item));
    // A paint can only be on the strip if ListPaints found a painted model, so the pointer is set
    // here. The same holds for skins.
    case Goods::Paints: return UpdatePaint(*State.Cars.Painted, *item);
    case Goods::Characters: return UpdateCharacter(static_cast<const ShopModel&>(*item));
    case Goods::Skins: return UpdateSkin(*State.Characters.Painted, *item);
    default: return Details.UpdatePackage(*item);
    }
}

void Shop::StepTile(int direction) {
    Strip.Step(direction);
    ShowSelection();
}

void Shop::StepModel(Goods goods, int direction) {
    // StepPaintedModel changes the state, so it stands last and runs only when the other
    // conditions hold.
    if (!Dialog.ConfirmVisible && State.ActiveCategory->Holds == goods && State.StepPaintedModel(direction))
        FillShopItems(*State.ActiveCategory);
}

void Shop::RestartSkins() {
    if (State.ActiveCategory->Holds != Goods::Skins)
        return;
    // Stepping to another rider restores the skin last selected there. Clearing it makes the
    // refill start from the first skin, while vehicles keep their remembered paint.
    State.GetShelf().SelectedItem = nullptr;
    FillShopItems(*State.ActiveCategory);
}

void Shop::UpdateShopData() {
    // The fill picks a model to paint from the lists collected here, so the order matters.
    State.CollectModels(Data);
    FillShopItems(*State.ActiveCategory);
}

void Shop::Buy() {
    Engine.PlaySound("Clicked.wav");
    const ShopItem* item = Strip.GetSelectedItem();
    // Having exactly the price is enough: with a price of 500, 500 coins go on and 499 stop here
    // without a question.
    if (!item || !Data.Vantry || Data.Vantry->GetCoinCount() < item->ShopPriceCoins)
        return;
    // The question offers a way to the bundles, so a bundle itself is bought without asking.
    if (State.ActiveCategory->Holds == Goods::Bundles)
        BuyItem();
    else if (BuyButton.Enabled)
        Dialog.ShowConfirm(ShopQuestion::BuyOrSeeBundles);
}

void Shop::BuyItem() {
    ShopItem* item = Strip.GetSelectedItem();
    if (!item)
        return Engine.Print("No item selected");
    // The id "buyitem" leads here without passing through Buy, so the lock and the player data are
    // checked again.
    if (item->Locked || !Data.Vantry)
        return;
    State.TempShopItem = item;
    // If the payment fails, nothing has been marked as bought or saved yet.
    if (!Data.Vantry->BuyProduct(item->ShopPriceCoins))
        return;
    State.Shop_BuyItem(Data);
    BoughtProduct();
}

void Shop::BoughtProduct() {
    Dialog.ShowConfirm(ShopQuestion::ContinueShopping);
    // Without a dialog to close, nothing else would take the item off the strip.
    if (!Dialog.ConfirmVisible)
        UpdateShopData();
}

} // namespace Korvane
