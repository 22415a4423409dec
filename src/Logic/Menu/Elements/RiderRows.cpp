/*
 * Fills the rows of the result and standings tables, once, in their constructors. `RiderRow` sets
 * the name, and each subclass adds its own columns from the values it is given.
 */
#include "Logic/Menu/Elements/RiderRows.h"

#include "Logic/Menu/Elements/SelectionList.h"
#include "Logic/Menu/Looks.h"
#include "Logic/Menu/Menus.h"

namespace Korvane::MenuElements {
namespace {

constexpr Color ArrowColor{0, 0, 0, 0.8f};

} // namespace

RiderRow::RiderRow(SelectionList& list, std::string_view templateFile, std::string_view name)
    : MenuElement(list, templateFile) {
    // The base constructor set this to true. As `Enable` is overridden to do nothing, the row
    // stays disabled and `NewItemList` steps over it.
    Enabled = false;
    RestDimmed(Item);
    ShowText(NameItem, Engine.Translate(name));
}

ResultPlayer::ResultPlayer(SelectionList& list, std::string_view templateFile, const RiderResult& result)
    : RiderRow(list, templateFile, result.Name) {
    // The translation keys count from 0, so place 1 uses `Rank0`.
    ShowText(Child("Rank"), Engine.Translate("Rank" + std::to_string(result.Place - 1)));
    ShowText(Child("Time"), result.Time);
    Show(Child("StarImage"), result.Human);
    ShowTrophy(result.Place);
    Child("RedArrow")->SetColorImmediate(ArrowColor);
    Child("Banner")->SetColorImmediate(result.BannerColor);
}

void ResultPlayer::ShowTrophy(int place) {
    const ItemRef trophy = Child("TrophyImage");
    // A place beyond the last trophy hides the image. A place that should have one but gets no
    // texture leaves the image as it was.
    if (place > MenuTextures::TrophyCount) {
        Hide(trophy);
    } else if (const TextureRef helmet = List.Menu.MenuSystem.GetTrophy(place)) {
        Show(trophy);
        trophy->SetImage(helmet);
    }
}

TournamentPoint::TournamentPoint(SelectionList& list, std::string_view templateFile, int place, std::string_view name,
                                 int points)
    : RiderRow(list, templateFile, name) {
    ShowText(Child("Rank"), std::to_string(place));
    ShowText(Child("Points"), std::to_string(points) + ' ' + Engine.Translate("points"));
}

} // namespace Korvane::MenuElements
