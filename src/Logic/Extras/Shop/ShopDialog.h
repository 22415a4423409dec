#pragma once

#include "Logic/Extras/Shop/ShopButtons.h"
#include "Logic/Extras/Shop/ShopCatalogue.h"

namespace Korvane {

enum class ShopQuestion {
    ContinueShopping, ///< After a purchase.
    BuyOrSeeBundles,  ///< Before buying anything but a bundle.
};

/// The shop's question, in the layer "FadeScreen". Its buttons run "no" and "yes". A layout may do without the layer.
class ShopDialog {
public:
    ShopDialog(MenuScreen& screen, ShopCommand answer);

    void ShowConfirm(ShopQuestion question);
    void HideConfirm();
    /// Shows the layer with the item's title and picture, and asks nothing.
    void Shop_ShowPurchase(const ShopItem& item) const;
    void Shop_HidePurchase() const { ShowLayer(false); }

    bool ConfirmVisible = false;
    ShopQuestion ConfirmAction = ShopQuestion::ContinueShopping;
    ShopButtons Items_Confirm;

private:
    /// False when there is no layer.
    bool ShowLayer(bool shown) const;

    Core& Engine;
    const ItemRef Layer;
    ShopButton* ConfirmBackButton = nullptr;
    ShopButton* ConfirmProceedButton = nullptr;
};

} // namespace Korvane
