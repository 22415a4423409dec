/*
 * Hands each lap to CompleteLap without marking the rider finished, and describes its own members
 * and those of its base class on the console.
 */
#include "Logic/Missions/TestMission.h"

#include "Logic/Utils/DebugListing.h"

namespace Korvane {
namespace {

void List(ConsoleService& console, const Table& object) {
    console.Print("--- " + object.ClassName + " ---");
    ListMembers(console, object);
    ListFunctions(console, object);
}

} // namespace

TestMission::TestMission(Races& racing, const Korvane::RaceData& raceData) : BaseMission(racing, raceData) {
    List(Engine.Host.Console,
         DescribeObject(GetClassName(), {{"Test3", Test3}, {"Test4", Test4}, {"Test5", Test5}}, {"JudgeLap"}));
    Engine.PhysicsThread.Run(Lifetime, [this] { return ListBaseClass(); });
}

Thread TestMission::ListBaseClass() {
    // The player count is read after this wait, so it includes riders added since the constructor
    // started the thread.
    co_await Wait(TicksPerSecond);
    List(Engine.Host.Console,
         DescribeObject("BaseMission", {{"LapCount", RaceData.LapCount}, {"Players", GetPlayerCount()}},
                        {"StartRace", "UpdatePhysics", "Lap", "Checkpoint", "StartPhotoshootCam", "Destroy"}));
}

bool TestMission::JudgeLap(RacePlayer& rider) {
    CompleteLap(rider, TimeAtLine(rider));
    return false;
}

} // namespace Korvane
