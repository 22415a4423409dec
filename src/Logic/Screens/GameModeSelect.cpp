/*
 * Offers four ways to race and opens the screen that fits the choice. A tournament goes straight
 * on, while the other modes first store themselves and their chapter 0 in the shared game data.
 */
#include "Logic/Game/GameData.h"
#include "Logic/Screens/FrameScreen.h"

namespace Korvane {
namespace {

class GameModeSelect final : public FrameScreen {
public:
    GameModeSelect(ScreenContext& context, const ScreenClass* previous);

private:
    void OpenTournament();
    void Choose(GameMode& mode);
};

GameModeSelect::GameModeSelect(ScreenContext& context, const ScreenClass* previous)
    : FrameScreen(context, Screens::GameModeSelect, previous) {
    ScrollBackground();
    AddBackButton(Screens::MainMenu);
    AddButton("menu_gametype_title_tournament", [this] { OpenTournament(); });
    auto& single = AddButton("menu_gametype_title_singlerace", [this] { Choose(Data.SingleRace); });
    AddButton("menu_gametype_title_knockout", [this] { Choose(Data.KnockOut); });
    AddButton("menu_gametype_title_timeattack", [this] { Choose(Data.TimeAttack); });
    Items.SetSelection(single);

    const float indent = Engine.Options.ScreenSize == Resolutions::IPhone ? 90 : 70;
    FlyIn({.ButtonSpace = Context.IsSmallScreen() ? 5.0f : 30.0f, .Offset = {indent, 0}});
}

void GameModeSelect::OpenTournament() {
    // A nonzero race count opens the overview; zero opens the selection.
    Goto(Data.CurrentCareerMaxRaceCount ? Screens::TournamentOverview : Screens::TournamentSelect);
}

void GameModeSelect::Choose(GameMode& mode) {
    // The mode is held by address, and both values are set before the next screen is opened, so
    // that it can read them.
    Data.ActiveGameMode = &mode;
    mode.ActiveChapter = mode.GetChapter(0);
    Goto(Screens::TrackSelect);
}

} // namespace

const ScreenClass Screens::GameModeSelect{"GameModeSelect", "menu_gamemodeselect", Build<Korvane::GameModeSelect>};

} // namespace Korvane
