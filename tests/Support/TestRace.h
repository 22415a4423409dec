#pragma once

#include "Logic/GameModes/GameModeDriver.h"
#include "Logic/Missions/BaseMission.h"
#include "Support/RecordingScreens.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {

/// The real game with recording race screens, racing on the small flat track.
class TestRace : public TestGame {
public:
    using TestGame::TestGame;

    // Each leaves the race in its intro.
    void Load(GameMode& mode, int opponents = 0, int laps = 1, std::string_view track = "test");
    void LoadTournamentRace(CareerDifficulty tier);
    void Restart();

    /// Passes the intro and the countdown.
    void Go();
    /// The same, after which every vehicle stands still unless the test moves it.
    void GoAndPark();
    /// Reports progress that puts these riders in front, in this order, and lets the mission sort.
    void PutInOrder(std::initializer_list<int> slots);
    /// Puts the rider's vehicle so far to the right of the human's.
    void PutBesideHuman(int slot, float distance);
    /// Reports the rider's lap as ending at that race time.
    bool Lap(int slot, double raceTime);

    BaseMission& Race() const { return *Game.Racing.GetRaceMission(); }
    /// The human is in slot 0. Riders stay here when they are knocked out.
    RacePlayer& Rider(int slot) const { return *Grid.at(slot); }
    RacePlayer& Human() const { return Rider(0); }
    Mission& ActiveRace() const { return Data.ActiveGameMode->GetActiveRace(); }
    /// The class of the race overlay, or the empty text.
    std::string_view Overlay() const;
    float Greyness() const { return 1 - Host.Video.GetShaderVar("InvGreyValue", 1.0f); }
    /// The files of the sounds that began in the last frame.
    std::vector<std::string> Sounds() const;

    RecordingScreens Shown{Game.Racing, *Saves};
    RaceCallbacks& Events = *Game.GetRaceEvents();

private:
    void AwaitTrack();

    RiderList Grid;
};

/// Any recording of that line of the announcer's.
inline auto Speech(const std::string& line) {
    return testing::MatchesRegex("audio.Speech." + line + "_[0-9]+\\.wav");
}

} // namespace Korvane::Testing
