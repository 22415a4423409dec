/*
 * Shows the riders of a finished race in order, with track times in a single race and points in a
 * tournament, and offers the ways on. The constructor builds a row for each rider, sends the rows
 * in from the right and adds the buttons. Restart and Leave fade to black first and change the
 * scene only in the callback of that fade. In a tournament the human's place and points are kept
 * while the rows are built, and travel with Leave to the screen that ends the tournament.
 */
#include "Logic/Game/GameData.h"
#include "Logic/Menu/Elements/RiderRows.h"
#include "Logic/Missions/KnockOutMission.h"
#include "Logic/Screens/RaceExits.h"
#include "Logic/Screens/TournamentCompleted.h"
#include "Logic/Utils/Formatting.h"

namespace Korvane {
namespace {

// The podium's rows form a staircase, and the others a column below it.
constexpr int PodiumRows = 3;
constexpr float RowGap = 5;
constexpr float PodiumStep = 50;
constexpr Point ColumnStart{150, 195};
constexpr Point NameBesideTime{400, -6};

void OpenMainMenu(ScreenContext& context) {
    context.Open(Screens::MainMenu, &Screens::MainMenu);
}

/// The human's row in the final race, counted from 1, and the points that race brought.
struct FinalRace {
    // Both stay 0 if no row of a human was added in a tournament race.
    int Place = 0;
    int Points = 0;
};

void OpenEndOfTournament(ScreenContext& context, FinalRace human) {
    // Built here and not through Context.Open, since SetResultData needs the concrete type.
    const auto screen = std::make_shared<TournamentCompleted>(context, &Screens::TournamentOverview);
    context.MenuSystem.ActiveMenu = screen;
    screen->SetResultData(human.Place, human.Points);
}

void GoOnWithTournament(ScreenContext& context, FinalRace human) {
    // With four races, a count of 3 leads back to the overview and a count of 4 to the end of the
    // tournament.
    if (context.Data.CurrentCareerRace < context.Data.CurrentCareerMaxRaceCount)
        context.Open(Screens::TournamentOverview, &Screens::MainMenu);
    else
        OpenEndOfTournament(context, human);
}

class RaceResultScreen final : public FrameScreen {
public:
    RaceResultScreen(ScreenContext& context, const ScreenClass* previous);

private:
    void AddRows(const RiderList& riders);
    std::string DescribeResult(const RacePlayer& rider) const;
    void FlyInRows(int start, int end, Point offset, float step);
    void AddButtons();
    void Restart();
    void Leave();

    NewItemList ScoreList{*this};
    bool Career = false;
    FinalRace HumanInCareer;
};

RaceResultScreen::RaceResultScreen(ScreenContext& context, const ScreenClass* previous)
    : FrameScreen(context, Screens::RaceResultScreen, previous,
                  {.Title = TitleStrip::None, .Keys = ListKeys::LeftRight}) {
    const BaseMission& race = *Racing.GetRaceMission();
    Career = race.RaceData.Career;
    MenuSystem.LoadTrophyTextures();
    EntryPanel("AbortButton");
    // Has to be set before AddRows, which builds the rows on this panel.
    ScoreList.Panel = EntryPanel("ScoreList");
    if (dynamic_cast<const KnockOutMission*>(&race))
        Engine.Print("Knock-out races have no results");
    else
        AddRows(race.Players);
    AddButtons();

    if (Engine.Host.System.N3DS())
        Show(Child("Background"));
    if (PreviousMenu)
        FadeTo(Child("Banner"), Colors::Invisible, 2);
    else
        Hide(Child("Banner"));
}

void RaceResultScreen::AddRows(const RiderList& riders) {
    for (const RacePlayer* rider : riders) {
        // The riders are taken in the order of the list, and a row's place is the number of rows
        // before it plus one. The first rider thus gets 1, whatever the times or points say.
        const MenuElements::RiderResult result{
            .Place = ScoreList.Count() + 1, .Name = rider->Name, .Time = DescribeResult(*rider), .Human = rider->Human};
        auto& row = ScoreList.Add<MenuElements::ResultPlayer>(ScoreList.Panel, GetFile(Templates::ResultRow), result);
        if (!Career)
            row.NameItem->SetPos(NameBesideTime);
        else if (rider->Human) {
            HumanInCareer = {.Place = result.Place, .Points = rider->Points};
            Engine.Print(std::to_string(result.Place));
        }
    }
    FlyInRows(0, PodiumRows, {}, PodiumStep);
    FlyInRows(PodiumRows, ScoreList.Count(), ColumnStart, 0);
}

// A tournament rider with 10 points gets "+10 " and the translated word, and one with 0 points
// gets an empty text. Outside a tournament a missing track time leaves the text empty too.
std::string RaceResultScreen::DescribeResult(const RacePlayer& rider) const {
    if (!Career)
        return rider.TrackTime ? FormatTime(*rider.TrackTime) : "";
    return rider.Points > 0 ? '+' + std::to_string(rider.Points) + ' ' + Engine.Translate("points") : "";
}

void RaceResultScreen::FlyInRows(int start, int end, Point offset, float step) {
    ListFormat format{.Offset = {offset.X + Context.ScreenWidth, offset.Y},
                      .Gap = {step, RowGap},
                      .ItemAnchor = Anchors::TopLeft,
                      .ParentAnchor = Anchors::TopLeft,
                      .Start = start,
                      .End = end};
    // Format first sets the rows one screen width to the right, then FormatTween moves them to
    // their real offset. On a screen 1280 wide, the column starts at 1430 and ends at 150.
    ScoreList.Format(format);
    format.Offset = offset;
    ScoreList.FormatTween(format);
}

void RaceResultScreen::AddButtons() {
    if (!Career)
        AddButton(
            "button_restart", [this] { Restart(); }, "BackButton", Templates::Back);
    Items.SetSelection(AddProceedButton("button_mainmenu", [this] { Leave(); }));

    // The width between the safe frame and the screen's edge. Adding it to the start places lets
    // the buttons come from beyond the edge and not from the frame's border.
    const float margin = Context.SafeFrameOffsetX;
    FlyIn("BackButton", {-margin, 0, Anchors::BottomRight, Anchors::BottomLeft},
          {100, 0, Anchors::BottomRight, Anchors::BottomRight});
    FlyIn("ProceedButton", {margin, 0, Anchors::BottomLeft, Anchors::BottomRight},
          {-75, 0, Anchors::BottomRight, Anchors::BottomRight});
}

void RaceResultScreen::Restart() {
    Racing.CutsceneBars = nullptr;
    Racing.StopEndRaceCamera();
    SafeFrame->SetColor(Colors::Invisible);
    // The scene is reloaded only when the screen is black, so the change is not seen.
    FadeToBlack([this] { RestartRace(Context); });
}

void RaceResultScreen::Leave() {
    Racing.CutsceneBars = nullptr;
    FadeToBlack([this] {
        // The result is copied into the callback, which gets the context as an argument. It
        // therefore doesn't need this screen, whose menu stack is cleared before the scene's
        // callback may run.
        if (Career)
            LeaveRace(Context, [human = HumanInCareer](ScreenContext& context) { GoOnWithTournament(context, human); });
        else
            LeaveRace(Context, OpenMainMenu);
        MenuSystem.LoadTextures();
    });
}

} // namespace

// The constructor dereferences the race mission, so the class declares that it needs a race, and
// the command "open" refuses it without one.
const ScreenClass Screens::RaceResultScreen{"RaceResultScreen", "", Build<Korvane::RaceResultScreen>, Needs::Race};

} // namespace Korvane
