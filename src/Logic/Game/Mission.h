#pragma once

#include "Host/Texture.h"
#include "Logic/Game/HighScore.h"

#include <span>
#include <string_view>

namespace Korvane {

/// Whether a finish counts as a win. Places count from 0.
using WinRule = bool (*)(int place, double score);

/// How a player has fared in a race.
struct RaceStanding {
    static constexpr int NoPlace = 99;

    bool Available = false;
    int WinCount = 0;
    int LoseCount = 0;
    /// The best place, from 0.
    int HighestPos = NoPlace;
    double HighestScore = 0;
    double TotalPlaytime = 0;
};

/// One race of a game mode, with its counts and records.
class Mission : public RaceStanding {
public:
    Mission(GameContext& context, std::string_view name);
    Mission(const Mission&) = delete;

    /// Forgets every count and time, and translates the texts again. The rules stay.
    void Reset();

    /// Opens what a win opens.
    void Unlock();

    /// An unknown lap count is reported and gives the first list. Null when the race has no list at all.
    TrackScore* GetTrackScores(std::string_view lapCount);
    /// The best finish time, in seconds.
    std::optional<double> GetCurrentTrackScore(std::string_view lapCount);

    // True for a new best. To equal the best is not to beat it.
    bool AddLapScore(HighScore lap);
    bool AddTrackScore(HighScore finish, std::string_view lapCount);
    // For many times at once, since these sort only once.
    void AddLapScores(std::span<const HighScore> laps);
    void AddTrackScores(std::span<const HighScore> finishes, std::string_view lapCount);

    TextureRef LoadTexture();
    void UnloadTexture() { Texture = nullptr; }

    /// Also the name of the track's scene.
    const std::string Name;
    // Already translated.
    std::string Title;
    std::string Description;
    std::string Welcome;
    std::vector<std::string> InstructionText{""};
    // What a lobby race shows before its start.
    std::optional<std::string> GoalText;
    std::optional<std::string> GoalText2;
    TextureRef Texture;

    /// Slowest first, so the last is the lap record.
    std::vector<HighScore> LapScores;
    std::vector<TrackScore> TrackScores;

    WinRule Won = [](int place, double) { return place == 0; };
    /// Without one, a win opens only the race itself.
    std::function<void()> UnlockStep;
    /// When set, it runs after each loss.
    std::function<void()> Lose;

private:
    HighScore Named(HighScore entry) const;
    HighScore AnnounceLap(HighScore lap) const;

    GameContext& Context;
};

} // namespace Korvane
