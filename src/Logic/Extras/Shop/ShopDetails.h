#pragma once

#include "Logic/Extras/Shop/ShopButtons.h"
#include "Logic/Extras/Shop/ShopCatalogue.h"

namespace Korvane {

enum class InfoButton { None, Info, NoInfo };

/// What the shop tells of the selected item, and the extra details that slide in over the category labels' place.
class ShopDetails {
public:
    ShopDetails(MenuScreen& screen, ShopButton& infoButton);

    /// Packages have the big plate, with their picture.
    void ShowBackPanel() const;
    void HideBackPanel() const;
    void ChangeCenterButton(InfoButton button) const;
    void UpdateDescription(std::string_view text, std::string_view price) const;
    void UpdatePackage(const ShopItem& item) const;

    void ShowDetails();
    void HideDetails();

    bool DetailsVisible = false;

private:
    void Arrange(bool visible);

    MenuScreen& Screen;
    ShopButton& CenterButton;
    const float ScreenWidth;
    const ItemRef SelectionBig = Screen.Child("SelectionBig");
    const ItemRef ExtraDetails = Screen.Child("ExtraDetails");
    const ItemRef Description = Screen.Child("Buy_now_details_text");
    const ItemRef SecondLineFlash = Screen.Child("Buy_now_details_text2_flash");
};

} // namespace Korvane
