#include "Desktop/Renderer.h"
#include "Runtime/Machine.h"
#include "Runtime/World/Geometry.h"
#include "Support/TestWorld.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace Korvane {
namespace {

/// Half a minute of a race from the back of the grid, simulated and drawn, with each frame finished before the next.
void DrawEightRiderRace(benchmark::State& state, std::string_view track) {
    Testing::TestWorld race(track);
    const Testing::TestRider& rider = race.AddRider();
    race.AddAllGhosts();
    race.Go();
    race.StartAutopilot(rider);

    Runtime::Machine host({.SaveFolder = race.Folder.Path});
    const Desktop::Display display;
    const Desktop::Window window(display, {.Resolution = {1366, 768}});
    const Desktop::Viewport view{.Width = 1366, .Height = 768};
    Desktop::WorldPainter painter(race.Files);
    for (auto _ : state) {
        race.World.Step();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        painter.Draw(race.World.GetSnapshot(), host.Video, view);
        glFinish();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["frames"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK_CAPTURE(DrawEightRiderRace, Forest, "Race1-2")
    ->Iterations(1800)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Korvane
