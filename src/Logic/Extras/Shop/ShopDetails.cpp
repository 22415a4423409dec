/*
 * Shows the selected item's text, price and package picture, and slides the layout between its
 * plain and its detailed state. ShowDetails and HideDetails both call Arrange for the parts that
 * they move alike, then place the plate and the extra details themselves. DetailsVisible records
 * the state, and the shop reads it to decide what "back" does.
 */
#include "Logic/Extras/Shop/ShopDetails.h"

#include "Logic/Engine/Display.h"
#include "Logic/Menu/Looks.h"

namespace Korvane {
namespace {

constexpr Size WidePlate{1358, 302};
constexpr Size NarrowPlate{420, 302};
/// Up to this width of the screen, the extra details take the plate's place. Beyond it they stand beside it.
constexpr float NarrowScreen = 1360;
constexpr float PlateAside = -296;
constexpr float DescriptionDrop = 4;
constexpr double SecondsUntilFlash = 0.5;

constexpr Placement InPlace{0, 0, Anchors::TopLeft, Anchors::TopLeft};
// The item's right edge lies 80 to the left of the parent's left edge, so it is outside whatever
// its width. OffRight does the same on the other side with a gap of 20.
constexpr Placement OffLeft{-80, 0, Anchors::TopRight, Anchors::TopLeft};
constexpr Placement Centred{0, 0, Anchors::TopCenter, Anchors::TopCenter};
constexpr Placement AtRight{-40, 0, Anchors::TopRight, Anchors::TopRight};
constexpr Placement OffRight{20, 0, Anchors::TopLeft, Anchors::TopRight};

void Slide(const ItemRef& item, Placement placement) {
    item->SetPosData(placement, {2, Interpolation::Sine});
}

// The item is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
Thread FlashSoon(ItemRef item) {
    co_await Wait(SecondsUntilFlash);
    StartAs(item, Colors::White, 1);
    item->SetColor(Colors::Invisible);
}

} // namespace

ShopDetails::ShopDetails(MenuScreen& screen, ShopButton& infoButton)
    : Screen(screen), CenterButton(infoButton), ScreenWidth(GetVirtualRT(screen.Engine.Host.Settings).Width) {
    // A width of 1360 leaves 1040 for the text.
    Description->SetSize({ScreenWidth - 320, 100});
}

void ShopDetails::ShowBackPanel() const {
    Screen.Child("SelectionBig_BackPanelChild")->SetSize(WidePlate);
    Show(SelectionBig);
}

void ShopDetails::HideBackPanel() const {
    Screen.Child("SelectionBig_BackPanelChild")->SetSize(NarrowPlate);
    Hide(SelectionBig);
}

void ShopDetails::ChangeCenterButton(InfoButton button) const {
    CenterButton.SetText(button == InfoButton::NoInfo ? "button_noinfo" : "button_info");
    CenterButton.Offer(button != InfoButton::None);
}

void ShopDetails::UpdateDescription(std::string_view text, std::string_view price) const {
    Description->SetText(text);
    Screen.Child("Details_Text_PRICE")->SetText(price);
    Screen.Child("Buy_now_details_text2")->SetText("");
    SecondLineFlash->SetText("");
}

void ShopDetails::UpdatePackage(const ShopItem& item) const {
    Show(Screen.Child("Buy_now"), item.NewInShop);
    Show(Screen.Child("New_content_message"), item.NewInShop);
    Screen.Child("ChapterTitle")->SetText(item.Title);
    if (item.Texture)
        Screen.Child("ChapterImage")->SetImage(item.Texture);
}

void ShopDetails::ShowDetails() {
    Arrange(true);
    // A width of exactly 1360 still counts as narrow: the plate leaves to the right and the extra
    // details take the centre. Anything wider keeps both, with the plate 296 left of the centre.
    const bool narrow = ScreenWidth <= NarrowScreen;
    Slide(SelectionBig, narrow ? OffRight : Placement{PlateAside, 0, Centred.Item, Centred.Parent});
    Slide(ExtraDetails, narrow ? Centred : AtRight);
    // The line stays invisible until FlashSoon has waited, also when an earlier flash is still
    // fading.
    SecondLineFlash->SetColor(Colors::Invisible);
    Screen.Later([item = SecondLineFlash] { return FlashSoon(item); });
}

void ShopDetails::HideDetails() {
    Arrange(false);
    Slide(SelectionBig, Centred);
    Slide(ExtraDetails, OffRight);
}

void ShopDetails::Arrange(bool visible) {
    DetailsVisible = visible;
    // ChangeCenterButton would offer the button again, so one that is withdrawn, as it is for
    // goods other than packages, must be left alone.
    if (CenterButton.Enabled)
        ChangeCenterButton(visible ? InfoButton::NoInfo : InfoButton::Info);
    Slide(Screen.Child("Items"), visible ? OffLeft : InPlace);
    Slide(Screen.Child("Buy_now_details_panel2"), visible ? InPlace : OffLeft);
    ExtraDetails->SetColorData(visible ? Colors::White : Colors::Invisible, {1, Interpolation::Sine});
    Description->SetPos({0, visible ? DescriptionDrop : 0});
}

} // namespace Korvane
