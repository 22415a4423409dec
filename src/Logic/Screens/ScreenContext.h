#pragma once

#include "Logic/Menu/Menus.h"
#include "Logic/Screens/ScreenClass.h"

namespace Korvane {

class GameData;
class Races;

/// The floors that screens stand on, and the state that they share. It defines the command "open".
class ScreenContext {
public:
    using Builder = std::function<std::shared_ptr<MenuScreen>(const ScreenClass* previous)>;

    ScreenContext(Core& engine, GameData& data, Menus& menus, Races& races);

    /// Builds a screen into `ActiveMenu`.
    void Open(const ScreenClass& target, const ScreenClass* previous = nullptr);
    /// Lets "open" reach further screens.
    void AddClasses(std::span<const ScreenClass* const> classes);
    /// The same for a screen that needs more than the context to be built.
    void AddClass(const ScreenClass& screenClass, Builder build);

    /// The translated title, which is also kept in `Title`. Empty for a class without one.
    std::string GetTitle(const ScreenClass& screen);
    /// Small screens take larger buttons and smaller gaps.
    bool IsSmallScreen() const;

    Core& Engine;
    GameData& Data;
    Menus& MenuSystem;
    Races& Racing;

    // The screen frame, measured whenever the menu system is loaded.
    float ScreenWidth = 0;
    float ScreenHeight = 0;
    float SafeFrameWidth = 0;
    float SafeFrameHeight = 0;
    float SafeFrameOffsetX = 0;
    float SafeFrameOffsetY = 0;

    std::string Title;
    /// The tournament tier that was last checked, counted from 1.
    int CheckBoxChecked = 1;
    /// Start-up's way to the first screen, for a screen that comes before it.
    std::function<void()> LoadGame;

private:
    void MeasureFrame();
    void OpenByName(const std::string& name);
    void Require(const ScreenClass& screen) const;

    std::vector<const ScreenClass*> Classes;
    std::map<const ScreenClass*, Builder> Builders;
};

} // namespace Korvane
