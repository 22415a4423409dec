/*
 * Builds the services, hands them to the game and runs the frame. DoFrame gets the elapsed time
 * from the frontend and passes it to Advance, which polls the network, changes the scene if asked,
 * then steps menu input and physics before the updates that run once a frame. Input and physics go
 * in fixed steps, each from its own clock. A game has to be attached before Advance is called.
 */
#include "Runtime/Machine.h"

#include "Runtime/ConsoleColors.h"
#include "Runtime/Input/KeyMaps.h"
#include "Runtime/WebAddress.h"

#include <unistd.h>

namespace Korvane::Runtime {
namespace {

/// After a longer hitch the game slows down rather than race on unseen.
constexpr double LongestFrame = 0.1;
constexpr std::chrono::seconds FileWatchPeriod{1};
constexpr int ConsoleColumns = 160;

} // namespace

// Members are built in the order in which the header declares them, so a service must be declared
// after those it uses. World follows Input because GetPlayerKeyMap already reads Input here.
Machine::Machine(MachineOptions options)
    : Options(std::move(options)), Files(Options.SaveFolder, Options.DataFolders, Options.Seed),
      Console(Files.Saves, Options.Verbose), Settings(Files.Saves, Console), Texts(Files.All, Console),
      Layouts(Files.All, Settings, Texts, Console), Input(Layouts, Options.Target), Video(Front),
      Audio(Front, Files.All, Settings, Console),
      World(
          {Files.All, Settings, Console, std::bind_front(&NativeFileSystem::Write, &Files.Saves), GetPlayerKeyMap()}) {
    Console.AddReader([this](std::string_view line) { ShowOnConsole(line); });
    if (!Files.CanSave())
        Console.Warn("cannot write to " + Options.SaveFolder.string() + ", so nothing will be saved");
}

ActionPressure Machine::GetPlayerKeyMap() const {
    if (!Input.GetStandIns().RidesForTheGame())
        return nullptr;
    return [this](std::string_view action) { return GetPlayerAction(Settings, Input, action); };
}

HostServices Machine::GetServices() {
    return {
        .System = *this,
        .Console = Console,
        .Settings = Settings,
        .Files = Files,
        .Input = Input,
        .Layouts = Layouts,
        .Texts = Texts,
        .Video = Video,
        .Audio = Audio,
        .Scenes = Scenes,
        .World = World,
        .Network = Network,
        .Steam = Steam,
        .NAND = Wii() ? &NAND : nullptr,
    };
}

void Machine::Attach(EntryPoints* game) {
    Game = game;
    Input.Attach(game);
    World.Attach(game ? game->GetRaceEvents() : nullptr);
    Steam.Attach(game ? game->GetLobbyEvents() : nullptr);
}

void Machine::ShowOnConsole(std::string_view line) {
    if (ConsoleEvents* console = Game ? Game->GetConsoleEvents() : nullptr) {
        for (const std::string& row : BreakIntoRows(line, ConsoleColumns))
            console->ActiveConsole_Output(row);
    }
}

bool Machine::DoFrame() {
    const auto seconds = Front->BeginFrame();
    // Runs before Exiting is tested, so an exit asked for in BetweenFrames stops this very frame.
    if (seconds && BetweenFrames)
        BetweenFrames();
    if (!seconds || Exiting)
        return false;
    WatchFiles();
    Advance(std::min(*seconds, LongestFrame));
    // Whoever asks for a scene also clears the menus, and the old scene must not flash up between black and loading.
    if (!Scenes.HasRequest())
        Front->EndFrame();
    return true;
}

void Machine::Advance(double seconds) {
    FrameEvents& game = Game->GetFrameEvents();
    Network.Poll();
    // Served before anything steps, so the whole frame runs in the new scene. A request made later
    // in the frame waits for the next one.
    if (auto sceneName = Scenes.TakeRequest())
        ChangeScene(game, std::move(*sceneName));

    Time += seconds;
    StepInput(game, seconds);
    StepPhysics(game, seconds);
    game.OnUpdate(seconds);
    World.Advance(seconds);
    Layouts.Advance(seconds);
    Audio.Update();
    Video.CollectLines();
}

void Machine::ChangeScene(FrameEvents& game, std::string sceneName) {
    game.ResetScript();
    Layouts.DropSceneOverlays();
    Input.ClearScreenButtons();
    if (!Scenes.GetScriptName().empty())
        Front->ShowLoadingScreen(game.GeefMeHet(), game.GetLoadingText());
    // The name is needed here before SetCurrent takes it over by move.
    World.Load(sceneName);
    Scenes.SetCurrent(std::move(sceneName));
    game.PrepareScript();
}

void Machine::StepInput(FrameEvents& game, double seconds) {
    InputClock.Add(seconds);
    // Has no test for a pause, unlike the physics, so the menus still get their input while the
    // game is paused.
    while (InputClock.TakeStep()) {
        Input.ReportHeldKeys();
        game.MenuInput(StepSeconds);
    }
}

void Machine::StepPhysics(FrameEvents& game, double seconds) {
    // A pause drops the key edges and adds no time to the clock, so neither a press made during it
    // nor the paused time is played out afterwards.
    if (IsPaused())
        return Input.ClearEdges();
    PhysicsClock.Add(seconds * World.GetTimeScale());
    while (PhysicsClock.TakeStep() && !IsPaused()) {
        game.OnUpdatePhysics(StepSeconds);
        World.Step();
        game.MenuUpdatePostPhysics(StepSeconds);
        // With two steps in a frame, only the first sees a key press. A frame without a step keeps
        // the edges for the next one.
        Input.ClearEdges();
    }
}

bool Machine::IsPaused() const {
    return Settings.GetNumber("IntPause") == 1;
}

void Machine::WatchFiles() {
    const auto now = std::chrono::steady_clock::now();
    if (now < NextFileWatch)
        return;
    NextFileWatch = now + FileWatchPeriod;
    Files.PollMonitors();
}

void Machine::OpenWebsite(std::string_view address) {
    const auto page = ToWebAddress(address);
    if (!page)
        Console.Print("^3Not a web address: " + std::string(address));
    else if (!Front->OpenBrowser(*page))
        Console.Warn("web page: " + *page);
}

std::size_t Machine::GetKilobytesInUse() const {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // Both figures are in pages: 5000 resident pages of 4096 bytes give 20000 kilobytes. If the
    // file cannot be opened, they stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

} // namespace Korvane::Runtime
