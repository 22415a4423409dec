#pragma once

#include "Logic/Game/Mission.h"

namespace Korvane {

/// A game mode's races, in the order in which the menu shows them.
class Chapter {
public:
    Chapter(GameContext& context, std::string_view name);
    Chapter(const Chapter&) = delete;

    /// The first race added becomes `ActiveRace`.
    Mission& AddRace(std::string_view name);
    /// Null when there is no such race.
    Mission* GetRace(int index);
    /// An unknown name is reported and gives the first race.
    Mission* FindRace(std::string_view name);

    /// Makes the race available, with a notice if it was not. False when there is no race of that name.
    bool UnlockRace(std::string_view name);
    /// Whether any race may be started.
    bool Available() const;

    /// Whether every race has been won.
    bool Won() const { return GetUniqueWinCount() == std::ssize(Races); }
    int GetWinCount() const;
    int GetLoseCount() const;
    /// How many races have been won at least once.
    int GetUniqueWinCount() const;
    /// The same as a share, from 0 to 1.
    double GetProgress() const;

    void LoadTextures();
    void UnloadTextures();
    /// The picture of a race. The index wraps around.
    TextureRef GetTexture(int index) const;

    const std::string Name;
    const std::string Title;       ///< A translation key.
    const std::string Description; ///< A translation key.
    std::deque<Mission> Races;
    Mission* ActiveRace = nullptr;

    // Ratings of the chapter's tracks, for a chapter that has them.
    std::optional<int> Corners;
    std::optional<int> Bumpiness;
    std::optional<int> Speed;
    std::optional<int> TrackWidth;

private:
    GameContext& Context;
};

} // namespace Korvane
