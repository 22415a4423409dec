/*
 * Opens screens by class or by name and keeps the measures that they lay themselves out with.
 * Classes serves the lookup by name, while Builders holds the functions for classes that have no
 * Build of their own. The command "open" finds the class, checks its needs, opens it and hides the
 * screens that were there before.
 */
#include "Logic/Screens/ScreenContext.h"

#include "Logic/Game/GameData.h"
#include "Logic/Menu/Looks.h"
#include "Logic/Missions/Races.h"
#include "Logic/Screens/Screens.h"

namespace Korvane {
namespace {

constexpr float SafeShare = 0.9f;

} // namespace

ScreenContext::ScreenContext(Core& engine, GameData& data, Menus& menus, Races& races)
    : Engine(engine), Data(data), MenuSystem(menus), Racing(races) {
    AddClasses(Screens::All);
    Engine.Components.Define("Menu/Screens/Frame", [this] { MeasureFrame(); });
    Engine.Commands.Define("open", "SCREEN", [this](const std::string& name) { OpenByName(name); });
}

void ScreenContext::Open(const ScreenClass& target, const ScreenClass* previous) {
    // A class without Build must have been registered with AddClass, or `at` throws. OpenByName
    // has Require check this beforehand.
    MenuSystem.ActiveMenu = target.Build ? target.Build(*this, previous) : Builders.at(&target)(previous);
}

void ScreenContext::AddClasses(std::span<const ScreenClass* const> classes) {
    Classes.insert(Classes.end(), classes.begin(), classes.end());
}

void ScreenContext::AddClass(const ScreenClass& screenClass, Builder build) {
    // Both entries are needed: the list lets the name be found, and the map, keyed by address,
    // lets Open build the screen.
    Classes.push_back(&screenClass);
    Builders[&screenClass] = std::move(build);
}

std::string ScreenContext::GetTitle(const ScreenClass& screen) {
    return Title = Engine.Translate(screen.TitleKey);
}

bool ScreenContext::IsSmallScreen() const {
    const Resolution& size = Engine.Options.ScreenSize;
    return size == Resolutions::IPhone || size == Resolutions::N3DS;
}

void ScreenContext::MeasureFrame() {
    const Size screen = GetVirtualRT(Engine.Host.Settings);
    ScreenWidth = screen.Width;
    ScreenHeight = screen.Height;
    // A screen of 1280 by 720 gets a safe frame of 1152 by 648, with offsets of 64 and 36.
    SafeFrameWidth = ScreenWidth * SafeShare;
    SafeFrameHeight = ScreenHeight * SafeShare;
    SafeFrameOffsetX = (ScreenWidth - SafeFrameWidth) / 2;
    SafeFrameOffsetY = (ScreenHeight - SafeFrameHeight) / 2;
}

void ScreenContext::OpenByName(const std::string& name) {
    const auto found =
        std::ranges::find_if(Classes, [&](const ScreenClass* screen) { return EqualIgnoringCase(screen->Name, name); });
    if (found == Classes.end())
        throw CommandError("unknown screen '" + name + "'");
    // Throws before anything is changed, so a refused command leaves the current screen in place.
    Require(**found);

    // Open replaces the active menu, so the old screens are held here to be hidden afterwards.
    // Either may be empty.
    const std::shared_ptr<MenuScreen> replaced[] = {MenuSystem.ActiveMenu.Share(), MenuSystem.PrevMenu.Share()};
    Open(**found, &Screens::MainMenu);
    for (const auto& screen : replaced) {
        if (screen)
            Hide(screen->Main);
    }
}

void ScreenContext::Require(const ScreenClass& screen) const {
    const auto require = [&](bool isThere, const std::string& what) {
        if (!isThere)
            throw CommandError(std::string(screen.Name) + " needs " + what);
    };
    require(screen.Build || Builders.contains(&screen), "more than its name to be opened");
    MissionProtocol* mission = Racing.ActiveMission.Get();
    switch (screen.Needed) {
    case Needs::Nothing: break;
    case Needs::GameMode: require(Data.ActiveGameMode && Data.ActiveGameMode->Configuration, "a game mode"); break;
    case Needs::Tournament: require(Data.CurrentCareerMaxRaceCount.has_value(), "a tournament"); break;
    case Needs::Race: require(mission && mission->AsRace(), "a race"); break;
    }
}

} // namespace Korvane
