/*
 * Brings the game to one screen after another, records what it shows at chosen ticks and compares
 * the record with a stored reference of the same name. Each table row is a `Moments`: a name, a
 * function that steers a `ScreenGame` to the screen, the ticks to record and the setup to start
 * from. One parameterised test runs them all, giving each row its own game on a fresh save folder,
 * so rows share no progress. Key taps count from the item a menu opens on, so reordering a menu
 * can send a row to another screen.
 */
#include "Logic/Missions/RaceHud.h"
#include "Logic/Screens/TournamentCompleted.h"
#include "Support/ScreenRecord.h"
#include "Support/StoredReference.h"
#include "Support/TestRace.h"
#include "Support/TestShop.h"

#include <gtest/gtest.h>

namespace Korvane::Testing {
namespace {

/// The game as a player meets it, with the real screens over its races.
class ScreenGame : public TestRace {
public:
    explicit ScreenGame(const Testing::TestSetup& setup) : TestRace(setup) {
        // Races now report to the game's own front end, so a finish or a pause opens the real
        // screens. The base class is built first, so this replaces what it may have set here.
        Game.Racing.Screens = &Game.RaceFrontEnd;
        // Marked as done so that the tutorial does not come up by itself over another row's
        // picture; the `HitTutorialMenu` row opens it by a direct call.
        Data.HitTutorialDone = true;
    }

    /// Stands in the intro of a race, with the menus gone as a race start leaves them.
    void Enter(GameMode& mode, int opponents) {
        Host.Layouts.ClearMenuStack();
        Load(mode, opponents);
    }
    /// Passes the intro by its key, as a player does.
    void RideOff(GameMode& mode, int opponents) {
        Enter(mode, opponents);
        Run("wait 1\ntap QVK_RETURN");
    }
    /// Once the race runs, every vehicle stands still unless the test moves it.
    void Park() {
        // Needs a loaded race whose intro has been passed, since the loop ends only when the race
        // has its timer. It steps one frame at a time, so the vehicles get little time to move
        // before they are disabled. The human in slot 0 is disabled too.
        while (!Race().RaceTimer)
            Frames(1);
        for (int slot = 0; slot < std::ssize(Race().Players); ++slot)
            Rider(slot).Car->Disable();
    }
    /// The human crosses the line after the riders in the slots given, who cross a second apart.
    void FinishBehind(std::initializer_list<int> slots) {
        // Finish times are handed out, not ridden: `FinishBehind({3, 1})` gives slot 3 a time of
        // 55, slot 1 a time of 56 and the human 61.5, which makes the human third. Seven riders
        // are the limit, as an eighth would get 62 and land behind the human. An empty list lets
        // the human cross first.
        double time = 55;
        for (const int slot : slots)
            Lap(slot, time++);
        Lap(0, 61.5);
        Run("until HUD_CutsceneFinished 6");
    }
    // Follows one of the finish helpers: Return leaves the finish overlay after a second, and the
    // command then waits for the results to come up.
    void ToResults() { Run("wait 1\ntap QVK_RETURN\nuntil RaceResultScreen 2"); }

    // The order matters: `Park` waits for the race timer, which does not come while the intro
    // still stands.
    void RideParked(GameMode& mode, int opponents) {
        RideOff(mode, opponents);
        Park();
    }
    void RideSingleRace() { RideOff(Data.SingleRace, 3); }
    void Pause() {
        RideParked(Data.SingleRace, 3);
        Run("tap QVK_ESCAPE");
    }
    void AskToAbort() {
        Pause();
        Run("wait 1\ntap QVK_DOWN\ntap QVK_RETURN");
    }
    // Slot 2 gets 55 and the human 61.5; the other two opponents have not crossed the line.
    void FinishSecond() {
        RideParked(Data.SingleRace, 3);
        FinishBehind({2});
    }
    void FinishTimeAttack() {
        RideParked(Data.TimeAttack, 0);
        FinishBehind({});
    }
    /// Slower than the race's record of the lap.
    void FinishTimeAttackSlower() {
        RideParked(Data.TimeAttack, 0);
        // Added once the race is loaded, so that `ActiveRace` is the right one, and before the
        // finish that is measured against it. The 50 has to stay below the human's 61.5 for the
        // run to count as the slower one.
        ActiveRace().AddTrackScore({.Name = "Ann", .Score = 50, .VisualScore = "0:50.000"}, "1");
        FinishBehind({});
    }
    /// With a vehicle and then a race queued to be announced.
    void FinishWithNotices() {
        RideParked(Data.SingleRace, 3);
        FinishBehind({});
        // Assigned after the finish, so it replaces whatever the finish itself queued. Return then
        // leads to the first notice, the vehicle, and a further Return to the race.
        Data.UnlockPopups = {Data.KorvaneCar.GetCar(1), &ActiveRace()};
        Run("wait 1\ntap QVK_RETURN");
    }

    /// A tournament of the first tier whose last race is run now, the human third.
    void RideLastTournamentRace() {
        Host.Layouts.ClearMenuStack();
        LoadTournamentRace(CAREERDIFFICULTY_ROOKIE);
        // Cut to one after the load, so the race just loaded is already the last of the tournament
        // and the rest of the tier need not be run.
        Data.CurrentCareerMaxRaceCount = 1;
        Run("wait 1\ntap QVK_RETURN");
        Park();
        FinishBehind({1, 2});
    }
    void WinKnockOut() { DecideKnockOut({0, 1}); }
    void LoseKnockOut() { DecideKnockOut({1, 0}); }
    /// The riders in this order, and the leader's rounds over.
    void DecideKnockOut(std::initializer_list<int> order) {
        // With the vehicles parked nobody reaches a checkpoint, so the passes are raised as events
        // for the car of the first slot in the list. `{0, 1}` therefore lets the human win and
        // `{1, 0}` the opponent.
        RideParked(Data.KnockOut, 1);
        PutInOrder(order);
        for (int pass = 0; pass < 4; ++pass)
            Events.HUD_Checkpoint(Rider(*order.begin()).Car);
        Run("until HUD_CutsceneFinished 6");
    }
    /// A tournament of the tier with so many of its races run.
    struct Tournament {
        CareerDifficulty Tier;
        int RacesRun = 0;
        /// By the rider's place in `Career_Players`, where the human comes last.
        std::vector<std::pair<int, int>> Points = {};
    };
    void SetUpTournament(const Tournament& tournament) {
        // The career is started first because the lines below change what it sets up. Riders
        // without an entry in `Points` keep what the start gave them, and `at` throws for a place
        // outside the list.
        Data.StartCareer(tournament.Tier);
        Data.CurrentCareerRace = tournament.RacesRun;
        for (const auto& [rider, points] : tournament.Points)
            Data.Career_Players.at(rider).Points = points;
    }
    /// As the final race leaves it: the place and the points that the place brings.
    void OpenEndScreen(int place) {
        // Indexed by place minus one, so `place` must lie between 1 and 8: third place brings
        // `PointsByPlace[2]`, which is 4, and seventh brings 0.
        constexpr int PointsByPlace[] = {8, 6, 4, 3, 2, 1, 0, 0};
        SetUpTournament({CAREERDIFFICULTY_ROOKIE, CareerRaceCounts[0]});
        Run("open TournamentOverview\nopen TournamentCompleted");
        // The result can be set only once the screen is open. If another screen is the active one,
        // the cast to a reference throws and the row fails here.
        dynamic_cast<TournamentCompleted&>(*Game.MenuSystem.ActiveMenu.Get())
            .SetResultData(place, PointsByPlace[place - 1]);
    }

    /// The shop stocked with ten paint packs, three bundles and two skin packs, open on the shelf given.
    void OpenStockedShop(const std::string& shelf) {
        // Stocked before the shop opens, so that the shelves are there when `Goto` looks for one.
        Stock.emplace(*this);
        Run("open Shop");
        dynamic_cast<Shop&>(*Game.MenuSystem.ActiveMenu.Get()).Goto(shelf);
    }
    /// Thrown to the left from the middle of the strip, and let go.
    void FlingStrip() {
        // The height is read from the layout, so the pointer meets the strip wherever the screen
        // size puts it. The frames between the commands make the gesture: a press held for two
        // frames, then 120 to the left within one frame, and the release. Without them the game
        // could not tell the throw from a click.
        const float y = Host.Layouts.Inspect(Host.Layouts.FindItem("ShopItems")).GetCentre().Y;
        Run("point 900 " + ToText(y) + "\nhold QVK_MOUSE0");
        Frames(2);
        Run("point 780 " + ToText(y));
        Frames(1);
        Run("release QVK_MOUSE0");
    }

    // Empty except in the rows that stock the shop. As a member of the derived class it is
    // destroyed before the `TestRace` base that it was built on.
    std::optional<TestShop> Stock;
};

/// A screen reached as a player would, and the ticks after that at which it is noted.
struct Moments {
    // Names the test and its reference alike, so it must be unique across all the tables, not just
    // within its own.
    std::string_view Name;
    // A `std::function` also accepts a pointer to a member function, so `&ScreenGame::Pause` can
    // stand here without a lambda.
    std::function<void(ScreenGame&)> Reach;
    // Counted from the return of `Reach` and listed in rising order, as the game only runs
    // forward. A row that gives a setup has to spell out its ticks too, because the fields are
    // filled by position; `FlyIn` repeats the default for that case.
    std::vector<int> Ticks = {0, 10, 30, 90};
    /// Its save folder goes unused: each run starts on a fresh one.
    TestSetup Setup = {};
};

// GoogleTest finds this by the argument's namespace and prints the name of a failing row instead
// of the bytes of the struct.
void PrintTo(const Moments& moments, std::ostream* stream) {
    *stream << moments.Name;
}

/// How the frame's screens fly in: before, during and after.
const std::vector<int> FlyIn = {0, 10, 30, 90};

// The lambda holds the view and not a copy of the text, so the commands must outlive the tables.
// String literals do.
std::function<void(ScreenGame&)> Commands(std::string_view commands) {
    return [commands](ScreenGame& game) { game.Run(commands); };
}

// The career is in place before the commands open a screen, so the screens come up with its races
// and points. The commands are held as a view here too.
std::function<void(ScreenGame&)> InTournament(ScreenGame::Tournament tournament, std::string_view commands) {
    return [tournament, commands](ScreenGame& game) {
        game.SetUpTournament(tournament);
        game.Run(commands);
    };
}

// The tables below copy this while they are initialised, so it has to stand above them.
const TestSetup SmallScreen{.Options = {.ScreenSize = Resolutions::IPhone}};

class ScreenReference : public testing::TestWithParam<Moments> {};

TEST_P(ScreenReference, ShowsWhatItsReferenceHolds) {
    const Moments& moments = GetParam();
    // A copied setup still points to the same save folder as the row, and rows built from
    // `SmallScreen` share one as well. The new folder keeps the settings and progress of one run
    // out of the next.
    TestSetup setup = moments.Setup;
    setup.Saves = std::make_shared<TempFolder>();
    ScreenGame game(setup);
    moments.Reach(game);
    // Made after the reach, so tick 0 is the state in which the last command or tap left the game.
    ScreenRecord record(game, moments.Name);
    record.At(moments.Ticks);
    ExpectReference(moments.Name, record.GetText());
}

// GoogleTest takes letters, digits and underscores in a test name, so a row's name must keep to
// these.
std::string NameOf(const testing::TestParamInfo<Moments>& info) {
    return std::string(info.param.Name);
}

// With the logo on, the game starts there, and `IntroMenuAfterLogo` counts its ticks from the
// moment the intro replaces it. The other rows start at the intro, from which Return leads to the
// main menu.
const Moments StartScreens[] = {
    {"LogoMenu", [](ScreenGame&) {}, {0, 60, 300, 420, 470}, {.Options = {.ShowIntroLogo = true}}},
    {"IntroMenu", [](ScreenGame&) {}, {0, 1, 15, 30, 60}},
    {"IntroMenuAfterLogo", Commands("until IntroMenu 10"), {0, 60, 120}, {.Options = {.ShowIntroLogo = true}}},
    {"MainMenu", Commands("tap QVK_RETURN")},
    {"MainMenuSmall", Commands("tap QVK_RETURN"), FlyIn, SmallScreen},
    {"MainMenuSlowDevice", Commands("tap QVK_RETURN"), {90}, {.SlowDevice = true}},
};
INSTANTIATE_TEST_SUITE_P(StartScreens, ScreenReference, testing::ValuesIn(StartScreens), NameOf);

// On `GameModeSelect`, Return at once takes the single race, one Down the knock-out and three Ups
// the time attack. `CarSelectNextVehicle` waits two seconds before Right, so that its ticks show
// the change of vehicle and not the garage flying in.
const Moments RaceChoice[] = {
    {"GameModeSelect", Commands("open MainMenu\ntap QVK_RETURN")},
    {"GameModeSelectSmall", Commands("open MainMenu\ntap QVK_RETURN"), FlyIn, SmallScreen},
    {"GameModeSelectN3ds",
     Commands("open MainMenu\ntap QVK_RETURN"),
     {90},
     {.Options = {.ScreenSize = Resolutions::N3DS}}},
    {"TrackSelect", Commands("open GameModeSelect\ntap QVK_RETURN")},
    {"TrackSelectSmall", Commands("open GameModeSelect\ntap QVK_RETURN"), FlyIn, SmallScreen},
    {"TrackSelectKnockOut",
     Commands("open GameModeSelect\ntap QVK_DOWN\ntap QVK_RETURN\ntap QVK_RIGHT"),
     {0, 5, 20, 60}},
    {"TrackSelectTimeAttack",
     Commands("open GameModeSelect\ntap QVK_UP\ntap QVK_UP\ntap QVK_UP\ntap QVK_RETURN"),
     {90}},
    {"CarSelect", Commands("open GameModeSelect\ntap QVK_RETURN\ntap QVK_RETURN"), {0, 10, 30, 90}},
    {"CarSelectSmall", Commands("open GameModeSelect\ntap QVK_RETURN\ntap QVK_RETURN"), {90}, SmallScreen},
    {"CarSelectNextVehicle",
     Commands("open GameModeSelect\ntap QVK_RETURN\ntap QVK_RETURN\nwait 2\ntap QVK_RIGHT"),
     {0, 5, 15, 40}},
};
INSTANTIATE_TEST_SUITE_P(RaceChoice, ScreenReference, testing::ValuesIn(RaceChoice), NameOf);

// The same keys on `GameModeSelect` lead to the choice of tier while no career runs and straight
// to the overview once one does. In `TournamentOverviewUnderWay` two races are run, and the riders
// at 2 and 7 hold 14 and 12 points.
const Moments Tournament[] = {
    {"TournamentSelect", Commands("open GameModeSelect\ntap QVK_UP\ntap QVK_RETURN")},
    {"TournamentSelectSmall", Commands("open GameModeSelect\ntap QVK_UP\ntap QVK_RETURN"), FlyIn, SmallScreen},
    {"CarSelectTournament", Commands("open TournamentSelect\ntap QVK_RETURN"), {90}},
    {"TournamentOverview", Commands("open TournamentSelect\ntap QVK_RETURN\nwait 1\ntap QVK_UP\ntap QVK_RETURN")},
    {"TournamentOverviewSmall", Commands("open TournamentSelect\ntap QVK_RETURN\nwait 1\ntap QVK_UP\ntap QVK_RETURN"),
     FlyIn, SmallScreen},
    {"TournamentOverviewUnderWay",
     InTournament({CAREERDIFFICULTY_DIRT, 2, {{2, 14}, {7, 12}}},
                  "open MainMenu\ntap QVK_RETURN\ntap QVK_UP\ntap QVK_RETURN"),
     {90}},
    {"TournamentOverviewFinished",
     InTournament({CAREERDIFFICULTY_ROOKIE, 5, {{4, 31}}}, "open GameModeSelect\ntap QVK_UP\ntap QVK_RETURN"),
     {90}},
    {"TournamentAbandonDialog",
     InTournament({CAREERDIFFICULTY_ROOKIE, 2}, "open TournamentOverview\nwait 2\ntap QVK_LEFT\ntap QVK_RETURN"),
     {0, 10, 30}},
    {"TournamentCompletedFirst", [](ScreenGame& game) { game.OpenEndScreen(1); }},
    {"TournamentCompletedSecondSmall", [](ScreenGame& game) { game.OpenEndScreen(2); }, {90}, SmallScreen},
    {"TournamentCompletedThird", [](ScreenGame& game) { game.OpenEndScreen(3); }, {90}},
    {"TournamentCompletedSeventh", [](ScreenGame& game) { game.OpenEndScreen(7); }, {90}},
    {"GameCompletedPopup", Commands("open GameCompletedPopup")},
    {"GameCompletedPopupSmall", Commands("open GameCompletedPopup"), {90}, SmallScreen},
};
INSTANTIATE_TEST_SUITE_P(Tournament, ScreenReference, testing::ValuesIn(Tournament), NameOf);

// The credits are followed up to tick 1800, which is thirty seconds at sixty ticks a second.
const Moments Extras[] = {
    {"ControlsMenu", Commands("open MainMenu\ntap QVK_DOWN\ntap QVK_RETURN")},
    {"ControlsMenuSmall", Commands("open MainMenu\ntap QVK_DOWN\ntap QVK_RETURN"), FlyIn, SmallScreen},
    {"ControlsMenuRightChoice", Commands("open ControlsMenu\nwait 2\ntap QVK_UP\ntap QVK_RIGHT"), {0, 10, 30, 60}},
    {"GamepadInstructions", Commands("open ControlsMenu\ntap QVK_RETURN")},
    {"GamepadInstructionsSmall", Commands("open ControlsMenu\ntap QVK_RETURN"), {90}, SmallScreen},
    {"ExtrasCredits", Commands("open ControlsMenu\ntap QVK_DOWN\ntap QVK_RETURN"), {0, 30, 90, 900, 1800}},
    {"ExtrasCreditsSmall", Commands("open ControlsMenu\ntap QVK_DOWN\ntap QVK_RETURN"), {90}, SmallScreen},
};
INSTANTIATE_TEST_SUITE_P(Extras, ScreenReference, testing::ValuesIn(Extras), NameOf);

/// Screens that no menu leads to.
const Moments Options[] = {
    {"OptionsMenu", Commands("open OptionsMenu")},
    {"OptionsMenuSmall", Commands("open OptionsMenu"), {90}, SmallScreen},
    {"AudioOptions", Commands("var FxVolume 0.25\nvar MusicVolume 1\nopen OptionsMenu\nwait 1\ntap QVK_RETURN")},
    {"VideoOptions", Commands("open VideoOptions\nwait 1\ntap QVK_DOWN"), {0, 30}},
};
INSTANTIATE_TEST_SUITE_P(Options, ScreenReference, testing::ValuesIn(Options), NameOf);

const Moments WaysOut[] = {
    {"ExitPopup", Commands("open ExitPopup"), {0, 30}},
    {"WebsiteMenu", Commands("open WebsiteMenu"), {0, 30}},
    {"SubscribeMenuSmall", Commands("open SubscribeMenu"), {30}, SmallScreen},
};
INSTANTIATE_TEST_SUITE_P(WaysOut, ScreenReference, testing::ValuesIn(WaysOut), NameOf);

const Moments Shells[] = {
    {"StartGame", Commands("open StartGame")},
    {"MultiPlayer", Commands("open MultiPlayer"), {0, 1, 10, 90}},
    {"GameUpgrades", Commands("open GameUpgrades"), {1, 30, 90}},
    {"Shop", Commands("open Shop"), {0, 30, 90}},
    {"ShopPaintPacks", [](ScreenGame& game) { game.OpenStockedShop("paint_packages"); }, {0, 5, 15, 40, 90}},
    {"ShopStripGlide",
     [](ScreenGame& game) {
         game.OpenStockedShop("paint_packages");
         game.Run("wait 2");
         // The fling ends with the release, so tick 0 is the moment of letting go and the later
         // ticks follow the glide.
         game.FlingStrip();
     },
     {0, 5, 15, 40, 90}},
    {"ShopBuyDialog",
     [](ScreenGame& game) {
         game.OpenStockedShop("bundles");
         game.Run("wait 2");
         // Picked before `Buy`, so the dialog is about this bundle and not the one the shelf
         // opened on.
         game.Click("Bundle 2");
         game.Click("Buy");
     },
     {0, 10, 30}},
    {"ShopBuyDialogSmall",
     [](ScreenGame& game) {
         game.OpenStockedShop("paint_packages");
         game.Run("wait 2");
         game.Click("Buy");
     },
     {30},
     SmallScreen},
    {"ServerList", Commands("open ServerList"), {0, 1, 10, 30, 90}},
    {"ServerListSmall", Commands("open ServerList"), {90}, SmallScreen},
    {"Lobby", Commands("open Lobby"), {0, 1, 10, 90}},
    {"LobbySmall", Commands("open Lobby"), {90}, SmallScreen},
    {"LobbyConnecting",
     [](ScreenGame& game) {
         game.Run("open MainMenu\nwait 2");
         // Evaluated from the inside out: a friend is added, the friend's lobby is created, and
         // then the game is asked to join it. The request comes from outside the menus, while the
         // main menu stands.
         game.Host.Steam.AskToJoin(game.Host.Steam.CreateLobby(game.Host.Steam.AddFriend("Ada")));
     },
     {0, 30}},
};
INSTANTIATE_TEST_SUITE_P(Shells, ScreenReference, testing::ValuesIn(Shells), NameOf);

/// The console over the main menu, with two lines printed and one half typed, its caret inside it.
void OpenConsole(ScreenGame& game) {
    game.Run("open MainMenu\nwait 2\ntap QVK_GRAVE");
    game.Engine.Print("First line");
    game.Engine.Print("Second line");
    for (const char typed : std::string_view("print"))
        game.Host.Input.TypeCharacter(typed);
    // Two steps back from the end of `print` put the caret between the `i` and the `n`.
    game.Run("tap QVK_LEFT\ntap QVK_LEFT");
}

const Moments DeveloperScreens[] = {
    {"Console", OpenConsole, {0, 12, 13, 42, 43}},
};
INSTANTIATE_TEST_SUITE_P(DeveloperScreens, ScreenReference, testing::ValuesIn(DeveloperScreens), NameOf);

const TestSetup Wii{.Target = Platform::Wii};
const Moments WiiStartup[] = {
    {"StrapReminder", [](ScreenGame&) {}, {0, 60, 360, 660, 1230}, Wii},
    {"WiiNANDMenuCreating", Commands("open WiiNANDMenu"), {0}, Wii},
    {"WiiNANDMenuNoBlocks",
     [](ScreenGame& game) {
         // Set before the menu opens, so that its measuring of the space already meets the forced
         // answer.
         game.Host.NAND.Forced = {.Measure = FSError::INSUFFICIENT_SPACE};
         game.Run("open WiiNANDMenu");
     },
     {0, 30},
     Wii},
};
INSTANTIATE_TEST_SUITE_P(WiiStartup, ScreenReference, testing::ValuesIn(WiiStartup), NameOf);

/// The commands of a reach, then more.
template <typename... Steps>
std::function<void(ScreenGame&)> Then(void (ScreenGame::*reach)(), Steps... steps) {
    // Captures by value, as the function is called long after `Then` has returned. The reach runs
    // first and the fold then calls the steps from left to right; each must be callable with the
    // game.
    return [=](ScreenGame& game) {
        (game.*reach)();
        (steps(game), ...);
    };
}

// `Then` calls its steps as `steps(game)`, which a pointer to a member function does not allow,
// hence this free function.
void ToResults(ScreenGame& game) {
    game.ToResults();
}

// `HudSingleRace` counts from the key that ends the intro and so follows the start itself. Rows
// that go through `RideParked` begin only once the race runs.
const Moments RaceOverlays[] = {
    {"RaceIntro", [](ScreenGame& game) { game.Enter(game.Data.SingleRace, 3); }},
    {"RaceIntroSmall", [](ScreenGame& game) { game.Enter(game.Data.SingleRace, 3); }, {90}, SmallScreen},
    {"HudSingleRace", &ScreenGame::RideSingleRace, {0, 10, 30, 60, 90, 150, 180, 200, 240}},
    {"HudTournamentRace",
     [](ScreenGame& game) {
         // `LoadTournamentRace` takes the place of the load in `Enter`, so the menus have to be
         // cleared here.
         game.Host.Layouts.ClearMenuStack();
         game.LoadTournamentRace(CAREERDIFFICULTY_ROOKIE);
         game.Run("wait 1\ntap QVK_RETURN");
     },
     {240}},
    {"HudKnockOut", [](ScreenGame& game) { game.RideOff(game.Data.KnockOut, 3); }, {240}},
    {"HudTimeAttack", [](ScreenGame& game) { game.RideOff(game.Data.TimeAttack, 0); }, {240}},
    {"HudOnScreenSteering",
     [](ScreenGame& game) {
         // Chosen before the race loads, so that the HUD comes up with its buttons.
         game.Data.ActiveControls = SteeringControls::OnScreenButtons;
         game.RideSingleRace();
     },
     {240}},
    {"HudMessages",
     [](ScreenGame& game) {
         game.RideParked(game.Data.KnockOut, 3);
         game.Run("wait 1");
         // The messages are called up directly and in one tick, so the record shows how they share
         // the screen and in which order they go.
         RaceHud& hud = *game.Human().HUD;
         hud.ShowCheckpoint();
         hud.ShowWrongWay();
         hud.ShowLapRecord("0:58.250");
         hud.ShowKnockedOutMessage("Ann");
         hud.ShowHitMessage();
     },
     {0, 10, 31, 60, 121}},
    {"HudPhoto",
     [](ScreenGame& game) {
         game.RideParked(game.Data.SingleRace, 3);
         game.Race().StartPhotoshootCam(game.Human(), false, "Smile");
     },
     {0, 30, 60, 63, 66, 75, 90, 105, 120, 150, 180, 210, 240, 300}},
    {"FinishSingleRace", &ScreenGame::FinishSecond},
    {"FinishSingleRaceSmall", &ScreenGame::FinishSecond, {90}, SmallScreen},
    {"FinishTournamentRace", &ScreenGame::RideLastTournamentRace, {90}},
    {"FinishKnockOut", &ScreenGame::WinKnockOut, {90}},
    {"FinishKnockOutLost", &ScreenGame::LoseKnockOut, {90}},
    {"FinishTimeAttack", &ScreenGame::FinishTimeAttack, {90}},
    {"FinishTimeAttackSlower", &ScreenGame::FinishTimeAttackSlower, {90}},
};
INSTANTIATE_TEST_SUITE_P(RaceOverlays, ScreenReference, testing::ValuesIn(RaceOverlays), NameOf);

const Moments AfterRaces[] = {
    {"ResultsSingleRace",
     [](ScreenGame& game) {
         game.RideParked(game.Data.SingleRace, 7);
         // Slots 3 and 1 cross at 55 and 56, the human at 61.5: third of eight, with five riders
         // still out.
         game.FinishBehind({3, 1});
         game.ToResults();
     },
     {0, 10, 30, 60, 120}},
    {"ResultsSingleRaceSmall", Then(&ScreenGame::FinishSecond, ToResults), {120}, SmallScreen},
    {"ResultsTournamentRace", Then(&ScreenGame::RideLastTournamentRace, ToResults), {120}},
    {"ResultsKnockOut", Then(&ScreenGame::WinKnockOut, ToResults), {120}},
    {"ResultsTimeAttack", Then(&ScreenGame::FinishTimeAttack, ToResults), {120}},
    {"TournamentCompletedAfterRace",
     Then(&ScreenGame::RideLastTournamentRace, ToResults, Commands("tap QVK_RETURN\nuntil TournamentCompleted 3")),
     {90}},
    {"UnlockedVehicle", &ScreenGame::FinishWithNotices, {0, 10, 30}},
    {"UnlockedRace", Then(&ScreenGame::FinishWithNotices, Commands("wait 1\ntap QVK_RETURN")), {0, 10, 30, 60}},
};
INSTANTIATE_TEST_SUITE_P(AfterRaces, ScreenReference, testing::ValuesIn(AfterRaces), NameOf);

const Moments PauseOverlays[] = {
    {"InGameMenu", &ScreenGame::Pause},
    {"InGameMenuSmall", &ScreenGame::Pause, {90}, SmallScreen},
    {"AbortDialog", &ScreenGame::AskToAbort, {0, 10, 30}},
    {"AbortDialogSmall", &ScreenGame::AskToAbort, {30}, SmallScreen},
    {"HelpMenu",
     [](ScreenGame& game) {
         game.RideParked(game.Data.SingleRace, 3);
         game.Race().ShowHelpMenu();
     }},
    {"HitTutorialMenu",
     [](ScreenGame& game) {
         game.RideParked(game.Data.SingleRace, 3);
         game.Race().ShowHitTut(game.Human());
     }},
};
INSTANTIATE_TEST_SUITE_P(PauseOverlays, ScreenReference, testing::ValuesIn(PauseOverlays), NameOf);

} // namespace
} // namespace Korvane::Testing
