#pragma once

#include "Logic/Extras/Shop/ShopDetails.h"
#include "Logic/Extras/Shop/ShopDialog.h"
#include "Logic/Extras/Shop/ShopStrip.h"
#include "Logic/Screens/BasicScreen.h"

namespace Korvane {

/// The coin shop. Its buttons, labels and tiles each carry the id of a command, which `Goto` runs.
class Shop final : public BasicScreen {
public:
    Shop(ScreenContext& context, ShopState& state);

    using BasicScreen::Goto;
    /// While the dialog is open, only "no" and "yes" act.
    void Goto(const std::string& itemID);
    void Update(double elapsedTime) override { Strip.Update(elapsedTime); }

    // These work the dialog's buttons while it is open, and otherwise the shop's own.
    void Up() { GetButtons().Prev(); }
    void Down() { GetButtons().Next(); }
    void Proceed() { GetButtons().Proceed(); }
    // Among paints or skins, these go on to another vehicle or rider.
    void Left() { State.ActiveCategory->Preview == Previewed::Car ? PrevCar() : PrevCharacter(); }
    void Right() { State.ActiveCategory->Preview == Previewed::Car ? NextCar() : NextCharacter(); }

private:
    ShopCommand GetCommand() {
        return [this](const std::string& id) { Goto(id); };
    }
    ShopButtons& GetButtons() { return Dialog.ConfirmVisible ? Dialog.Items_Confirm : Items; }
    void AddCategoryLabels();
    void ListenToKeys();
    void OnSidewaysKey(int direction);

    void Run(const std::string& itemID);
    void Answer(bool yes);
    void Back();

    void ChooseCategory(const ShopCategory& category);
    void FillShopItems(const ShopCategory& category);
    void ShowSelection();
    void UpdateCar(const ShopModel& car) { State.Preview.ShowCar(car.Name, 0); }
    void UpdatePaint(const ShopModel& car, const ShopItem& paint) { State.Preview.ShowCar(car.Name, paint.PaintIndex); }
    void UpdateCharacter(const ShopModel& rider) { State.Preview.ShowCharacter(rider.Name, 0); }
    void UpdateSkin(const ShopModel& rider, const ShopItem& skin) {
        State.Preview.ShowCharacter(rider.Name, skin.PaintIndex);
    }
    void StepTile(int direction);
    void UpdateShopData();

    void PrevCar() { StepModel(Goods::Paints, -1); }
    void NextCar() { StepModel(Goods::Paints, 1); }
    void PrevCharacter() { StepModel(Goods::Skins, -1); }
    void NextCharacter() { StepModel(Goods::Skins, 1); }
    /// Does nothing unless those goods are on the strip and the dialog is closed.
    void StepModel(Goods goods, int direction);
    void RestartSkins();

    void Buy();
    void BuyItem();
    void BoughtProduct();

    ShopState& State;
    /// The buttons at the bottom, and then the category labels.
    ShopButtons Items{*this, GetCommand()};
    ShopButton& BackButton = Items.Add(Child("BackButton"), Templates::Back, "button_back", "back");
    ShopButton& CenterButton = Items.Add(Child("CenterButton"), Templates::Back, "button_info", "info");
    ShopButton& BuyButton = Items.Add(Child("ProceedButton"), Templates::Proceed, "button_buy", "buy");
    std::vector<std::shared_ptr<ListEntry>> CategoryItems;
    ShopStrip Strip{*this, State, GetCommand()};
    ShopDetails Details{*this, CenterButton};
    ShopDialog Dialog{*this, GetCommand()};
};

} // namespace Korvane
