/*
 * Times the race world without the game around it: a simulation step, a snapshot, loading a track
 * with its riders, and loading the empty scene. The first three share StartRace, which adds a
 * rider on autopilot and then the ghosts before it gives the start.
 */
#include "Support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace Korvane::Runtime {
namespace {

/// The longest track.
constexpr std::string_view TrackName = "Race1-9";

void StartRace(Testing::TestWorld& test) {
    test.StartAutopilot(test.AddRider());
    test.AddAllGhosts();
    test.Go();
}

void WorldStepWithEightRiders(benchmark::State& state) {
    Testing::TestWorld test(TrackName);
    StartRace(test);
    for (auto _ : state)
        test.World.Step();
}
BENCHMARK(WorldStepWithEightRiders)->Unit(benchmark::kMicrosecond);

void WorldSnapshotWithEightRiders(benchmark::State& state) {
    Testing::TestWorld test(TrackName);
    StartRace(test);
    test.Run(5);
    for (auto _ : state)
        benchmark::DoNotOptimize(test.World.GetSnapshot(0.5F));
}
BENCHMARK(WorldSnapshotWithEightRiders)->Unit(benchmark::kMicrosecond);

void LoadTrackWithEightRiders(benchmark::State& state) {
    for (auto _ : state) {
        // The world is built and destroyed within the loop, so both count, as does the first step
        // with any work left until then.
        Testing::TestWorld test(TrackName);
        StartRace(test);
        test.World.Step();
    }
}
BENCHMARK(LoadTrackWithEightRiders)->Unit(benchmark::kMillisecond);

void LoadMenuScene(benchmark::State& state) {
    Testing::TestWorld test("Empty");
    // The scene is loaded already, so each pass measures replacing it and not a first load.
    for (auto _ : state)
        test.World.Load("Empty");
}
BENCHMARK(LoadMenuScene)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Korvane::Runtime
