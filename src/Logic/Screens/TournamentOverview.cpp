/*
 * Shows a running or finished tournament: its races as a strip of tiles, the standings in two
 * columns, and the buttons that fit its state. How many races have been run decides nearly
 * everything here, from the highlighted tile to the buttons and where going back leads. The
 * constructor adds the races, then the standings, then the buttons. `ShowWinner` comes last and
 * only after the final race, since it takes the first rider of the list that `AddStandings` has
 * sorted.
 */
#include "Logic/Game/GameData.h"
#include "Logic/GameModes/GameModeDriver.h"
#include "Logic/Menu/Elements/RaceTiles.h"
#include "Logic/Menu/Elements/RiderRows.h"
#include "Logic/Screens/ConfirmMenu.h"
#include "Logic/Screens/RaceStrip.h"
#include "Logic/Utils/Formatting.h"

namespace Korvane {
namespace {

constexpr int RowsInFirstColumn = 4;
constexpr float RowIndent = 8.5f;
constexpr float RowGap = 5;

class TournamentOverview final : public FrameScreen {
public:
    TournamentOverview(ScreenContext& context, const ScreenClass* previous);

private:
    void AddRaces();
    void AddStandings();
    void AddButtons();
    void ShowWinner();
    void GoBack();
    void Abort();

    // Dereferenced without a check, so a tournament must be set up before this screen is built.
    // `Finished` is computed from the two members above it, so they must stay declared before it.
    const int RaceCount = *Data.CurrentCareerMaxRaceCount;
    const int RacesRun = Data.CurrentCareerRace;
    const bool Finished = RacesRun >= RaceCount;
    NewItemList RacesList{*this};
    NewItemList ScoreList{*this};
};

TournamentOverview::TournamentOverview(ScreenContext& context, const ScreenClass* previous)
    : FrameScreen(context, Screens::TournamentOverview, previous,
                  {.Keys = ListKeys::LeftRight, .Exit = Hiding::ByFade}) {
    AddRaces();
    AddStandings();
    AddButtons();
    if (Finished)
        ShowWinner();
}

void TournamentOverview::AddRaces() {
    const ItemRef strip = EntryPanel("ChapterItems");
    // `first` requires `CareerRaces` to hold at least `RaceCount` entries.
    for (const CareerRace& race : std::span(Data.CareerRaces).first(RaceCount))
        RacesList.Add<MenuElements::TournamentRace>(strip, Templates::RaceTile.Normal, race);
    RacesList.Format(RaceStrip::Row);

    // `RacesRun` is also the index of the next race: after 2 races, tile 2 is the third. With all
    // 5 of 5 run it would point past the end, so the last tile, 4, is taken instead.
    const int highlighted = Finished ? RaceCount - 1 : RacesRun;
    RacesList.SetSelection(highlighted);
    strip->SetPos({RaceStrip::GetPanelX(highlighted), 0});
}

void TournamentOverview::AddStandings() {
    // Sorts the shared list itself, not a copy, so the new order outlasts this screen.
    std::ranges::sort(Data.Career_Players, TournamentPoints_Sort);
    for (const CareerPlayer& rider : Data.Career_Players) {
        // Counted before the row is added, so the first rider gets place 1. Places 1 to 4 go to
        // the first column, the rest to the second.
        const int place = ScoreList.Count() + 1;
        const ItemRef column = EntryPanel(place <= RowsInFirstColumn ? "ScoreList" : "ScoreList2");
        ScoreList.Add<MenuElements::TournamentPoint>(column, Templates::StandingsRow.Normal, place, rider.Name,
                                                     rider.Points);
    }

    // Each row steps 8.5 to the left and 5 along the other axis, which makes the columns slant.
    // The offsets make up for it: the first column starts at 5 * 8.5 = 42.5, and a second one of 4
    // rows at 3 * 8.5 = 25.5.
    const Point gap{-RowIndent, RowGap};
    const int rowsInSecondColumn = ScoreList.Count() - RowsInFirstColumn;
    ScoreList.Format({.Offset = {(RowsInFirstColumn + 1) * RowIndent, 0}, .Gap = gap, .End = RowsInFirstColumn});
    ScoreList.Format({.Offset = {(rowsInSecondColumn - 1) * RowIndent, 0}, .Gap = gap, .Start = RowsInFirstColumn});
}

void TournamentOverview::AddButtons() {
    if (!Finished)
        AddProceedButton("START", [this] { FadeToBlack([this] { StartCareerRace(Racing); }); });
    AddBackButton([this] { GoBack(); });
    if (RacesRun > 0) {
        const std::string_view key = Finished ? "button_newtournament" : "button_abort";
        AddButton(
            key, [this] { Abort(); }, "AbortButton", Templates::Proceed.AtAnySize());
    }
    Items.FormatTween();
    Items.SetSelection(0);
}

void TournamentOverview::ShowWinner() {
    Hide(Child("MapSelectBG"));
    Hide(Child("NextRaceText"));
    const CareerPlayer& winner = Data.Career_Players.front();
    const std::string format = Engine.Translate("TournamentWinnerText");
    ShowText(Child("WinnerText"), FormatText(format, {winner.Name, std::to_string(winner.Points)}));
}

// Before the first race the choice of vehicle can still be changed. Later on this leaves for the
// mode menu, and the tournament's data is not touched here.
void TournamentOverview::GoBack() {
    if (RacesRun == 0)
        HandOver(Screens::CarSelect, &Screens::TournamentSelect);
    else
        Goto(Screens::GameModeSelect);
}

// Serves both the abort and the new tournament button. The tournament ends only inside the
// callback given to `Confirm`.
void TournamentOverview::Abort() {
    Confirm([this](ConfirmMenu& dialog) {
        dialog.Close();
        Data.EndCareer();
        Goto(Screens::TournamentSelect);
    });
}

} // namespace

const ScreenClass Screens::TournamentOverview{"TournamentOverview", "menu_tournament",
                                              Build<Korvane::TournamentOverview>, Needs::Tournament};

} // namespace Korvane
