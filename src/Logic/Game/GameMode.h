#pragma once

#include "Logic/Game/Chapter.h"
#include "Logic/Game/ModeClasses.h"
#include "Logic/Game/ModeOptions.h"

namespace Korvane {

/// A way to race: its options, its chapters of races, and how a finish counts.
class GameMode : public ModeOptions, public ModeClasses {
public:
    GameMode(GameContext& context, std::string_view name);
    GameMode(const GameMode&) = delete;

    /// Forgets the options, the classes and all progress, and translates the texts again. The races stay.
    void Reset();

    /// The first chapter added becomes `ActiveChapter`.
    Chapter& AddChapter(std::string_view name);
    /// Null when there is no such chapter.
    Chapter* GetChapter(int index);
    /// An unknown name gives the first chapter.
    Chapter* FindChapter(std::string_view name);
    Mission& GetActiveRace() const { return *ActiveChapter->ActiveRace; }

    /// Counts a finish of the active race, with `place` from 0, and says whether it was a win. A win unlocks and
    /// saves. `testOnly` holds back nothing but the two counters.
    bool Win(int place, double score, bool testOnly);
    void UnlockRace(std::string_view name);
    /// Without a notice.
    void MakeRacesAvailable();

    int GetWinCount() const;
    int GetLoseCount() const;
    int GetUniqueWinCount() const;
    /// The lap-count option at `ActiveLapCount`, or the empty text.
    std::string_view GetLapCount() const;

    void LoadTextures();
    void UnloadTextures();
    void PrintCarClasses() const;
    void PrintCars() const;

    const std::string Name;
    // Already translated.
    std::string Title;
    std::string Description;
    std::string LoadingText;
    std::string RaceUnlockText = "NEW_RACE_UNLOCKED"; ///< A translation key.
    TextureRef Image;

    /// Only the playable modes have one.
    std::optional<ModeConfiguration> Configuration;
    std::deque<Chapter> Chapters;
    Chapter* ActiveChapter = nullptr;
    /// `CarClasses` as they were when the last chapter was added.
    std::vector<CarClass*> OrigCarClasses;
    int PlayCount = 0;
    /// Whether this is a mode's multiplayer copy.
    bool MP = false;
    /// Whether filling an opponent pool prints a stack trace.
    bool TracesAIPool = false;
    /// Runs at every win once all races have been won.
    std::function<void()> Won = [] {};

private:
    GameContext& Context;
};

} // namespace Korvane
