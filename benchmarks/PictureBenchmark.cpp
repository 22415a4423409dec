#include "Apps/Session/GameSession.h"
#include "Apps/Session/Script.h"
#include "Desktop/DesktopFrontend.h"
#include "Desktop/Renderer.h"
#include "Support/TestWorld.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <iostream>
#include <sstream>

namespace Korvane {
namespace {

/// The heaviest race to draw is one with the whole field just ahead.
void KeepFieldInSight(const Testing::TestWorld& race, const Testing::TestRider& rider) {
    const Runtime::Track& track = race.Track();
    const float own = track.Locate(rider.Car->GetPos()).Distance;
    float wantedLead = 0;
    for (const Testing::TestRider& other : race.Riders) {
        const float lead = track.DistanceBetween(own, track.Locate(other.Car->GetPos()).Distance);
        other.Car->SetSpeedMult(lead < wantedLead ? 1.5F : 0.9F);
        wantedLead += 40;
    }
}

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
        KeepFieldInSight(race, rider);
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

/// From nothing to the first screen's picture, which is also saved as a file.
void ShowFirstScreen(benchmark::State& state) {
    for (auto _ : state) {
        const Testing::TempFolder saves;
        GameSession session({.SaveFolder = saves.Path}, {});
        Desktop::DesktopFrontend frontend(session.Host, Desktop::Driver::Script);
        session.Host.SetFrontend(frontend);
        std::stringstream lines("screenshot " + (saves.Path / "first.png").string());
        Script script(session, lines, std::cout);
        session.Host.BetweenFrames = [&] { script.Continue(); };
        session.Game.Main(std::nullopt);
    }
}
BENCHMARK(ShowFirstScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Korvane
