/*
 * Leads from opened devices to the first thing the player sees. `LoadGame` either asks for an
 * empty scene whose callback opens the logo or intro screen, or starts a race directly when
 * `Engine.Demo` is set. On the Wii the strap reminder comes first, and its screen leads back to
 * `LoadGame`.
 */
#include "Logic/Startup/FirstScene.h"

#include "Logic/Extras/Wii/WiiScreens.h"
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
    // On the Wii this screen is not opened here but handed to `WiiNANDMenu` by address.
    const ScreenClass& first = game.Engine.Options.ShowIntroLogo ? Screens::LogoMenu : Screens::IntroMenu;
    if (host.System.Wii())
        game.FrontEnd.Open(Screens::WiiNANDMenu, &first);
    else
        game.FrontEnd.Open(first);
}

void QuickStart(Floors& game, const std::string& race) {
    const RaceRequest request{.Race = race, .Car = "KorvaneCar01", .Character = "Player01"};
    GameData& data = game.Data;
    // On the Wii the reminder still stands, and would keep the frames from the race.
    game.Engine.Host.Layouts.ClearMenuStack();
    // `FrameDispatch` prefers an active menu to the mission, so the menu must be gone before the
    // race can get its frames.
    game.MenuSystem.ActiveMenu = nullptr;
    game.MenuSystem.LoadTextures();
    game.Engine.Host.System.ActivateResourceBarrier();
    // Mode, race, car and character are recorded in the game data before `StartRace`, which gets
    // the same choices in the request.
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
    // `LoadGame` can be called more than once, so an existing console is kept.
    if (host.System.Win32() && !game.ActiveConsole) {
        host.System.CreateEngine();
        game.ActiveConsole = std::make_shared<Console>(game.Engine, game.ActiveConsole);
    }

    if (game.Engine.Demo) {
        // `Demo` is set in `Boot`, but the `FrontEnd.LoadGame` callback passes no parameter; the
        // race is then "test".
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
        game.FrontEnd.Open(Screens::StrapReminder);
    });
}

} // namespace Korvane
