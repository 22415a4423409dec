#include "Logic/Startup/FirstScene.h"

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
    game.FrontEnd.Open(game.Engine.Options.ShowIntroLogo ? Screens::LogoMenu : Screens::IntroMenu);
}

} // namespace

void LoadGame(Floors& game, const std::optional<std::string>&) {
    const HostServices& host = game.Engine.Host;
    host.Texts.LoadFonts("Fonts\\Fonts.xml");
    if (host.System.Win32())
        host.System.CreateEngine();

    game.Engine.LoadScene("Empty", [&game] { BuildFirstScreen(game); });
    game.MenuSystem.LoadTextures();
    host.System.LoadRacingHudFunctions();
}

void LoadStrapReminder(Floors& game) {
    game.Engine.LoadScene("StrapReminder", [&game] {
        game.Engine.Host.Layouts.ClearMenuStack();
        LoadGame(game, std::nullopt);
    });
}

} // namespace Korvane
