#include "Logic/Startup/FirstScene.h"

#include "Logic/GameModes/GameModeDriver.h"
#include "Logic/Missions/MenuMission.h"
#include "Logic/Screens/Screens.h"
#include "Logic/Startup/Floors.h"

namespace Korvane {
namespace {

void BuildFirstScreen(Floors& game) {
    const HostServices& host = game.Engine.Host;
    if (host.System.GetPlatform() == Platform::Android || host.System.Wii() || host.System.N3DS())
        host.System.CreateFileCache();
    host.Layouts.ClearMenuStack();
    game.MenuSystem.LoadTextures();
    MenuMission::Begin(game.Racing);
    game.FrontEnd.Open(game.Engine.Options.ShowIntroLogo ? Screens::LogoMenu : Screens::IntroMenu);
}

void QuickStart(Floors& game, const std::string& race) {
    const RaceRequest request{.Race = race, .Car = "KorvaneCar01", .Character = "Player01"};
    GameData& data = game.Data;
    game.MenuSystem.LoadTextures();
    game.Engine.Host.System.ActivateResourceBarrier();
    data.ActiveGameMode = &data.Test;
    data.SelectedRace = race;
    data.SelectedCar = data.FindCar(request.Car);
    data.SelectedCharacter = data.FindCharacter(request.Character);
    StartRace(game.Racing, data.Test, request);
}

} // namespace

void LoadGame(Floors& game, const std::optional<std::string>& parameter) {
    const HostServices& host = game.Engine.Host;
    host.Texts.LoadFonts("Fonts\\Fonts.xml");
    if (host.System.Win32())
        host.System.CreateEngine();

    if (game.Engine.Demo) {
        QuickStart(game, parameter.value_or("test"));
    } else {
        game.Engine.LoadScene("Empty", [&game] { BuildFirstScreen(game); });
        game.MenuSystem.LoadTextures();
    }
    host.System.LoadRacingHudFunctions();
}

void LoadStrapReminder(Floors& game) {
    game.Engine.LoadScene("StrapReminder", [&game] {
        game.Engine.Host.Layouts.ClearMenuStack();
        LoadGame(game, std::nullopt);
    });
}

} // namespace Korvane
