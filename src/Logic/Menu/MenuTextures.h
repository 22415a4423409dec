#pragma once

#include "Host/Texture.h"

#include <vector>

namespace Korvane {

class GameData;

struct TierPictures {
    TextureRef Button;
    TextureRef Overlay;
};

/// The pictures that are loaded while the menus run, and dropped before a race.
class MenuTextures {
public:
    static constexpr int TrophyCount = 3;

    explicit MenuTextures(GameData& data) : Data(data) {}

    /// The helmets, the tiers' buttons, and the pictures of the vehicles, the modes and their races.
    void LoadTextures();
    void LoadTrophyTextures();
    void LoadTournamentModeTextures();
    void UnloadTextures();
    void UnloadTrophyTextures() { Trophies.clear(); }
    void UnloadTournamentModeTextures() { TournamentModeTextures.clear(); }

    /// The helmet for a place counted from 1. Null when there is none, or none is loaded.
    TextureRef GetTrophy(int place) const;

    GameData& Data;
    std::vector<TextureRef> Trophies;
    /// Rookie first. Empty while unloaded.
    std::vector<TierPictures> TournamentModeTextures;

private:
    TextureRef LoadPicture(const std::string& name) const;
};

} // namespace Korvane
