/*
 * Asks the shop's questions in a layer that is shown or hidden as a whole. ShowConfirm sets the
 * texts and raises ConfirmVisible, which makes the shop send its keys to these buttons until
 * HideConfirm lowers it.
 */
#include "Logic/Extras/Shop/ShopDialog.h"

#include "Host/HostError.h"
#include "Logic/Menu/Looks.h"

namespace Korvane {
namespace {

constexpr Point OutOfSight{9999, 9999};

// Child throws if the layout has no such layer. Null then stands for that, and ShowLayer turns it
// into false.
ItemRef FindLayer(const MenuScreen& screen) {
    try {
        return screen.Child("FadeScreen");
    } catch (const HostError&) {
        return nullptr;
    }
}

} // namespace

ShopDialog::ShopDialog(MenuScreen& screen, ShopCommand answer)
    : Items_Confirm(screen, std::move(answer)), Engine(screen.Engine), Layer(FindLayer(screen)) {
    if (!Layer)
        return;
    ConfirmBackButton = &Items_Confirm.Add(Layer->GetChild("BackButton"), Templates::Back, "button_no", "no");
    ConfirmProceedButton =
        &Items_Confirm.Add(Layer->GetChild("ProceedButton"), Templates::Proceed, "button_yes", "yes");
}

void ShopDialog::ShowConfirm(ShopQuestion question) {
    ConfirmAction = question;
    // Without a layer ConfirmVisible stays false, which tells BoughtProduct to refresh at once.
    // Past this return, both buttons are known to exist.
    if (!ShowLayer(true))
        return;
    const bool bought = question == ShopQuestion::ContinueShopping;
    Layer->GetChild("DialogHeading")->SetText(Engine.Translate(bought ? "menu_shop_thanks" : "menu_shop_confirm"));
    Layer->GetChild("DialogText")
        ->SetText(Engine.Translate(bought ? "menu_ContinueShopping" : "menu_gotoBundles_orUseCoins"));
    // Only the texts change with the question. The ids remain "no" and "yes", so Shop::Answer
    // needs ConfirmAction to interpret them.
    ConfirmBackButton->SetText(bought ? "button_no" : "button_buy");
    ConfirmProceedButton->SetText(bought ? "button_yes" : "button_gotobundles");
    // A second press of the select key never spends coins and never leaves.
    Items_Confirm.SetSelection(*ConfirmProceedButton);
    // Shop_ShowPurchase uses the same layer and may have left its picture visible.
    Hide(Layer->GetChild("JustBought"));
    ConfirmVisible = true;
}

void ShopDialog::HideConfirm() {
    ShowLayer(false);
    ConfirmVisible = false;
}

void ShopDialog::Shop_ShowPurchase(const ShopItem& item) const {
    if (!ShowLayer(true))
        return;
    Layer->GetChild("JustBoughtTitle")->SetText(Engine.Translate(item.Title));
    if (item.Texture)
        Layer->GetChild("JustBoughtImage")->SetImage(item.Texture);
    Show(Layer->GetChild("JustBought"), !item.ShopHideBoughtImage);
}

bool ShopDialog::ShowLayer(bool shown) const {
    if (!Layer) {
        Engine.Print("^1No FadeScreen found");
        return false;
    }
    Show(Layer, shown);
    Layer->SetPos(shown ? Point{} : OutOfSight);
    return true;
}

} // namespace Korvane
