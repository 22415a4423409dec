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

private:
    ShopCommand GetCommand() {
        return [this](const std::string& id) { Goto(id); };
    }
    void AddCategoryLabels();
    void ListenToKeys();
    void OnSidewaysKey(int direction);

    void Run(const std::string& itemID);
    void Answer(bool yes);
    void Back();

    void ChooseCategory(const ShopCategory& category);
    void FillShopItems(const ShopCategory& category);
    void ShowSelection();
    void ShowInPreview(const ShopItem& item);
    void StepTile(int direction);
    void StepModel(int direction);
    void UpdateShopData();

    void Buy();
    void BuyItem();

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
