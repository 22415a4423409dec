/*
 * Loads and drops the menu pictures in four groups: trophies and tier buttons are held here, while
 * car classes and game modes load and unload their own.
 */
#include "Logic/Menu/MenuTextures.h"

#include "Logic/Game/GameData.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {

void MenuTextures::LoadTextures() {
    LoadTrophyTextures();
    LoadTournamentModeTextures();
    for (CarClass* carClass : Data.CarClasses)
        carClass->LoadTextures();
    for (GameMode* mode : Data.GameModes)
        mode->LoadTextures();
}

void MenuTextures::LoadTrophyTextures() {
    // The order is what `GetTrophy` relies on: place 1 reads index 0, the gold helmet.
    Trophies = {LoadPicture("Helmet_Gold"), LoadPicture("Helmet_Silver"), LoadPicture("Helmet_Bronse")};
}

void MenuTextures::LoadTournamentModeTextures() {
    // The loop appends, so without this a second load would leave eight entries instead of four.
    TournamentModeTextures.clear();
    for (const std::string tier : {"Rookie", "Dirt", "Master", "Legend"})
        TournamentModeTextures.push_back({LoadPicture(tier + "_Button"), LoadPicture(tier + "_Button_Overlay")});
}

void MenuTextures::UnloadTextures() {
    UnloadTrophyTextures();
    UnloadTournamentModeTextures();
    for (CarClass* carClass : Data.CarClasses)
        carClass->UnloadTextures();
    for (GameMode* mode : Data.GameModes)
        mode->UnloadTextures();
}

TextureRef MenuTextures::GetTrophy(int place) const {
    return HasIndex(Trophies, place - 1) ? Trophies[place - 1] : nullptr;
}

TextureRef MenuTextures::LoadPicture(const std::string& name) const {
    // "Rookie_Button" becomes "Menu\Images\Rookie_Button.QVT".
    return Data.Engine.Host.Video.Texture("Menu\\Images\\" + name + ".QVT");
}

} // namespace Korvane
