/*
 * Lets the player pick one of four tournament tiers by checkbox and starts it. Clicking a box
 * clears the others, stores the choice in `Context.CheckBoxChecked` and refreshes the description
 * and the trophy. The proceed button then turns that stored number back into a tier and starts the
 * tournament before moving on to the choice of vehicle. The number counts from 1, while `Tiers`,
 * `Boxes` and the per-tier data are all indexed from 0 in the same order.
 */
#include "Logic/Game/GameData.h"
#include "Logic/Menu/Elements/Checkbox.h"
#include "Logic/Screens/FrameScreen.h"
#include "Logic/Utils/Formatting.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

struct Tier {
    CareerDifficulty Difficulty;
    std::string_view NameKey;
    std::string_view DescriptionKey;
};

constexpr Tier Tiers[] = {
    {CAREERDIFFICULTY_ROOKIE, "menu_gametype_title_rookietournament", "Tournament_Rookie"},
    {CAREERDIFFICULTY_DIRT, "menu_gametype_title_dirttournament", "Tournament_Dirt"},
    {CAREERDIFFICULTY_MASTER, "menu_gametype_title_mastertournament", "Tournament_Master"},
    {CAREERDIFFICULTY_LEGEND, "menu_gametype_title_tournamentoflegends", "Tournament_Legend"},
};

/// Building it ends whatever tournament was set up.
class TournamentSelect final : public FrameScreen {
public:
    TournamentSelect(ScreenContext& context, const ScreenClass* previous);

private:
    void AddBox(int tier);
    void ResetChecks();
    void UpdateTournament();
    void StartTournament();
    /// The position in `Tiers`.
    int GetCheckedTier() const { return Context.CheckBoxChecked - 1; }

    // Both buttons are made by member initializers, so they exist before the constructor's body
    // adds the boxes.
    MenuElement& BackButton = AddBackButton(Screens::GameModeSelect);
    MenuElement& Proceed = AddProceedButton("button_proceed", [this] { StartTournament(); });
    std::vector<MenuElements::Checkbox*> Boxes;
};

TournamentSelect::TournamentSelect(ScreenContext& context, const ScreenClass* previous)
    : FrameScreen(context, Screens::TournamentSelect, previous, {.Exit = Hiding::ByFade}) {
    DefaultButton = &Proceed;
    ScrollBackground();
    Data.EndCareer();
    for (int tier = 0; tier < std::ssize(Tiers); ++tier)
        AddBox(tier);
    // Reopens on the tier chosen last. `CheckBoxChecked` must lie between 1 and 4 here, or the
    // index falls outside `Boxes`.
    Items.SetSelection(*Boxes[GetCheckedTier()]);
    FlyIn({.ButtonSpace = 2, .Offset = {84, -25}});
}

void TournamentSelect::AddBox(int tier) {
    const std::vector<TierPictures>& loaded = MenuSystem.TournamentModeTextures;
    // A tier without loaded pictures gets empty ones instead of an index past the end.
    const TierPictures pictures = HasIndex(loaded, tier) ? loaded[tier] : TierPictures{};
    auto& box = Add<MenuElements::Checkbox>("Items", Templates::Tier, Tiers[tier].NameKey, false, pictures.Button,
                                            pictures.Overlay);
    // `box` is itself a reference, so capturing it refers to the element and not to a local that
    // dies with this method. The reset comes before the toggle: a click on the box already checked
    // would otherwise switch it off and leave none checked.
    box.OnClicked = [this, &box] {
        ResetChecks();
        box.Toggle();
        UpdateTournament();
    };
    Boxes.push_back(&box);
}

void TournamentSelect::ResetChecks() {
    for (MenuElements::Checkbox* box : Boxes)
        box->Uncheck();
}

void TournamentSelect::UpdateTournament() {
    // Relies on one box being checked. With none, the index would be 4, one past the end of
    // `Tiers`.
    const int tier = std::ranges::find_if(Boxes, &MenuElements::Checkbox::GetValue) - Boxes.begin();
    Context.CheckBoxChecked = tier + 1;
    const std::string description = Engine.Translate(Tiers[tier].DescriptionKey);
    Child("InfoTrack")->SetText(FormatText(description, {std::to_string(CareerRaceCounts[tier])}));

    const std::optional<int> bestPlace = Data.Career_HighestPos[tier];
    // The stored place is one lower than the number `GetTrophy` is asked for, so a stored 0 asks
    // for 1. No stored place means no trophy, and the picture is hidden.
    const TextureRef trophy = bestPlace ? MenuSystem.GetTrophy(*bestPlace + 1) : nullptr;
    const ItemRef picture = Child("Tournament_Image");
    Show(picture, trophy != nullptr);
    if (trophy)
        picture->SetImage(trophy);
}

void TournamentSelect::StartTournament() {
    Data.StartCareer(Tiers[GetCheckedTier()].Difficulty);
    Goto(Screens::CarSelect);
}

} // namespace

const ScreenClass Screens::TournamentSelect{"TournamentSelect", "menu_tournament", Build<Korvane::TournamentSelect>};

} // namespace Korvane
