#pragma once

#include "Runtime/ConsoleLog.h"
#include "Runtime/Files/LayeredFileSystem.h"
#include "Runtime/SettingsStore.h"
#include "Runtime/World/RaceWorld.h"
#include "Support/TempFolder.h"

#include <deque>

namespace Korvane::Testing {

/// A rider, and what the world has reported of it.
struct TestRider final : RiderRecord {
    VehicleRef Car;
    RiderFigureRef Figure;
    int Checkpoints = 0;
    double DistanceToNext = 0;
    double TimeOffset = 0;
    int Laps = 0;
    /// The laps that end this rider's race, as the mission would tell the host of the human's.
    std::optional<int> RaceLaps;
    /// Every report but the progress, in order.
    std::vector<std::string> Reports;
};

/// The race world with the shipped data and no game: it stands in for the mission itself.
class TestWorld : private RaceEvents, private MissionEvents {
public:
    explicit TestWorld(std::string_view scene = "test");

    TestRider& AddRider(std::string_view vehicleID = "KorvaneCar01", std::string_view placement = "Player 1");
    TestRider& AddGhost(int slot);
    void AddAllGhosts();
    /// Ends the intro and lets every vehicle go.
    void Go();
    void StartAutopilot(const TestRider& rider);
    /// Gives the riding commands of one step as a player on the keys would, following the world's advice.
    void PressKeys(const TestRider& rider, bool mayBoost = true);

    void Run(float seconds);
    /// Steps until the condition holds, and gives the seconds that took; none when `limit` passes first.
    std::optional<float> RunUntil(const std::function<bool()>& condition, float limit);

    const Runtime::Track& Track() const { return *World.GetTrack(); }

    /// Its files override the shipped ones.
    TempFolder Folder;
    Runtime::NativeFileSystem Saves{Folder.Path};
    Runtime::LayeredFileSystem Files;
    Runtime::ConsoleLog Console{Saves, false};
    Runtime::SettingsStore Settings{Saves, Console};
    std::vector<std::string> Log;
    Runtime::RaceWorld World;
    std::deque<TestRider> Riders;
    /// Whose laps were reported, in order.
    std::vector<const TestRider*> LapsReported;

private:
    TestRider& Add(VehicleRef vehicle, std::string_view placement);
    void Note(const VehicleRef& vehicle, std::string report);

    MissionEvents* GetMissionEvents() override { return this; }
    int GetPlayerCount() const override { return static_cast<int>(Listed.size()); }
    VehicleRef GetPlayerCar(int index) const override { return Listed.at(index)->Car; }
    RiderRecord* GetPlayerRef(int index) const override { return Listed.at(index); }
    void NextCheckpoint(const VehicleRef& vehicle, const TrackCheckpoint&) override { Note(vehicle, "next"); }
    void Fall(const VehicleRef& vehicle) override { Note(vehicle, "fall"); }
    void Respawned(const VehicleRef& vehicle) override { Note(vehicle, "respawned"); }
    void HUD_StartWrongWay(const VehicleRef& vehicle) override { Note(vehicle, "wrong way"); }
    void HUD_EndWrongWay(const VehicleRef& vehicle) override { Note(vehicle, "right way"); }
    bool HUD_Checkpoint(const VehicleRef& vehicle) override;
    bool HUD_Lap(RiderRecord* record) override;
    void HUD_UpdateRaceData(RiderRecord* record, int checkpoints, double distanceToNext, double timeOffset) override;

    std::vector<TestRider*> Listed;
    float KeySteering = 0;
};

} // namespace Korvane::Testing
