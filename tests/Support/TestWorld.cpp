/*
 * Runs the race world without a game, by answering its questions about players and recording its
 * events. Riders are added first, Go releases those present, and Run or RunUntil then steps the
 * world. During those steps the world calls back into the Note and HUD methods, which file each
 * event under its rider for the test to read. PressKeys covers a single step, so a test that rides
 * by keys calls it between steps.
 */
#include "Support/TestWorld.h"

#include "Runtime/Files/DataFolders.h"
#include "Runtime/World/Geometry.h"
#include "Runtime/World/GhostLaps.h"

namespace Korvane::Testing {

using namespace Runtime;

TestWorld::TestWorld(std::string_view scene)
    : World({Files, Settings, Console, std::bind_front(&NativeFileSystem::Write, &Saves)}) {
    for (const auto& folder : {Folder.Path, AssetFolder(), GeneratedFolder()})
        Files.Add(std::make_unique<NativeFileSystem>(folder));
    // Listens before the scene loads, so that Log also holds the lines written while loading.
    Console.AddReader([this](std::string_view line) { Log.emplace_back(line); });
    World.Attach(this);
    World.Load(scene);
}

TestRider& TestWorld::Add(VehicleRef vehicle, std::string_view placement) {
    // Growing a deque at its end does not move its elements, so the pointers in Listed and the
    // references given to callers stay valid. The position in Listed is the player index the world
    // asks for.
    TestRider& rider = *Listed.emplace_back(&Riders.emplace_back());
    rider.Car = std::move(vehicle);
    rider.Figure = World.CreateCharacter(rider.Car, "Characters\\Player01", 0);
    World.GetEntityScene().AddEntity(rider.Car);
    World.GetEntityScene().AddEntity(rider.Figure);
    rider.Car->SetMatrix(World.GetScriptMatrix(placement).value());
    return rider;
}

TestRider& TestWorld::AddRider(std::string_view vehicleID, std::string_view placement) {
    TestRider& rider = Add(World.ScriptCar(vehicleID, 0), placement);
    rider.Car->SetCharacter(rider.Figure);
    return rider;
}

TestRider& TestWorld::AddGhost(int slot) {
    TestRider& rider = Add(World.ReplayCar("KorvaneCar07", 1), PlayerPlacement(slot));
    for (const int lap : {1, 2})
        rider.Car->LoadReplay(GhostFileName(Track().Name, slot, lap));
    return rider;
}

void TestWorld::AddAllGhosts() {
    for (int slot = FirstGhostSlot; slot <= LastGhostSlot; slot++)
        AddGhost(slot);
}

void TestWorld::Go() {
    World.TriggerTarget("SkipIntro");
    World.FinishStart();
    for (const TestRider& rider : Riders) {
        rider.Car->EnableInput();
        rider.Car->Enable();
    }
}

void TestWorld::StartAutopilot(const TestRider& rider) {
    const DriverRef driver = World.SmartRaceDriver(rider.Car);
    World.GetEntityScene().AddEntity(driver);
    driver->Init();
    driver->Enable();
}

void TestWorld::PressKeys(const TestRider& rider, bool mayBoost) {
    const RidingAdvice advice = World.GetRidingAdvice(rider.Car);
    // Keys have no half positions, so only the sign of the advice counts, and the steering moves
    // half way to it: steady advice of 0.8 gives 0.5, then 0.75. Advice of 0.3 or less lets go at
    // once.
    KeySteering = std::abs(advice.Steer) > 0.3F ? Mix(KeySteering, std::copysign(1.0F, advice.Steer), 0.5F) : 0;
    rider.Car->Steer(KeySteering);
    rider.Car->Accelerate(advice.Brake ? 0.24F : 1);
    rider.Car->Brake(advice.Brake ? 0.5F : 0);
    if (advice.Boost && mayBoost)
        rider.Car->StartTimedBoost(StepTime);
}

void TestWorld::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

std::optional<float> TestWorld::RunUntil(const std::function<bool()>& condition, float limit) {
    // Rounding keeps a quotient such as 59.9999 at 60 steps. The condition is checked before each
    // step, so one that already holds gives 0 and the world does not move.
    for (long step = 0; step < std::lround(limit / StepTime); step++) {
        if (condition())
            return static_cast<float>(step) * StepTime;
        World.Step();
        World.Advance(StepTime);
    }
    return std::nullopt;
}

void TestWorld::Note(const VehicleRef& vehicle, std::string report) {
    // The vehicle must belong to one of the Riders, as the result of the search is used unchecked.
    std::ranges::find(Riders, vehicle, &TestRider::Car)->Reports.push_back(std::move(report));
}

bool TestWorld::HUD_Checkpoint(const VehicleRef& vehicle) {
    // The number is the one from the latest HUD_UpdateRaceData, not a count kept here.
    Note(vehicle, "checkpoint " + std::to_string(std::ranges::find(Riders, vehicle, &TestRider::Car)->Checkpoints));
    return true;
}

bool TestWorld::HUD_Lap(RiderRecord* record) {
    auto& rider = static_cast<TestRider&>(*record);
    rider.Laps++;
    rider.Reports.push_back("lap");
    LapsReported.push_back(&rider);
    // An empty RaceLaps equals no number, so such a rider's race never ends. With RaceLaps 2, the
    // second lap returns true.
    return rider.Laps == rider.RaceLaps;
}

void TestWorld::HUD_UpdateRaceData(RiderRecord* record, int checkpoints, double distanceToNext, double timeOffset) {
    auto& rider = static_cast<TestRider&>(*record);
    rider.Checkpoints = checkpoints;
    rider.DistanceToNext = distanceToNext;
    rider.TimeOffset = timeOffset;
}

} // namespace Korvane::Testing
