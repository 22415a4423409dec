/*
 * Initialises the game's components in a fixed order: utilities, engine and menu first, then the
 * game data, and missions and weapons last. Saved progress is read once the components it concerns
 * have run. It runs at boot as the component `ScriptMain`.
 */
#include "Logic/Startup/ScriptMain.h"

#include "Logic/Engine/VideoPresets.h"
#include "Logic/Startup/Floors.h"

namespace Korvane {
namespace {

constexpr std::string_view GameComponents[] = {
    "Names",       "Cars",  "Characters", "GameModes", "AIPlayers", "PhotoshootCamera",
    "CareerRaces", "Steam", "Hud",        "Progress",
};

void MarkAsRun(Core& engine) {
    SettingsService& settings = engine.Host.Settings;
    // A setting that is missing or holds anything but "1" counts as a first run, and only then are
    // the video defaults applied.
    const bool firstRun = settings.GetVar("AlreadyRun") != "1";
    if (firstRun)
        DefaultVideoOptions(engine);
    settings.Var("AlreadyRun", 1);
    engine.FocusMute.ConfigSave();
}

} // namespace

void ScriptMain(Floors& game) {
    Core& engine = game.Engine;
    engine.Components.RunFolder("Utils");
    engine.Components.RunFolder("Engine");
    engine.Components.Run("Menu");
    engine.Components.Run("CoinManager");
    game.Data.UnlockPopups.clear();
    engine.ResetFuncs.clear();
    for (const std::string_view name : GameComponents)
        engine.Components.Run(name);
    game.Data.ReadGameSettings();
    // Cleared a second time to drop popups added by the components or by reading the saved
    // progress.
    game.Data.UnlockPopups.clear();

    MarkAsRun(engine);
    // Makes `GeefMeHet` pick a new picture next time.
    engine.LoadingScreen = nullptr;
    LoadMissions(game);
    LoadWeapons(game);
}

void LoadMissions(Floors& game) {
    game.Engine.Components.RunFolder("Missions");
}

void LoadWeapons(Floors& game) {
    game.Engine.Components.RunFolder("Weapons");
}

} // namespace Korvane
