/*
 * Runs whole races through the game as fast as frames can be computed, and reports how many
 * seconds of racing fit into a measured second and how much memory a race gains. One session
 * serves all iterations. Each starts a race, runs frames with the clock paused until the race
 * timer exists, and then times the frames up to the human's finish.
 */
#include "Apps/Session/CommandRunner.h"
#include "Apps/Session/GameSession.h"
#include "Logic/GameModes/GameModeDriver.h"
#include "Logic/Missions/BaseMission.h"
#include "Support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace Korvane {
namespace {

/// A whole race of eight riders without a window, from GO to the human's finish, with the autopilot on the keys.
void EightRiderRace(benchmark::State& state) {
    const Testing::TempFolder saves;
    GameSession session({.SaveFolder = saves.Path}, {});
    KorvaneGame& game = session.Game;
    CommandRunner commands(session, [](std::string_view) {});
    const auto runFrame = [&] {
        session.Host.Advance(Runtime::StepSeconds);
        commands.Continue();
    };
    const auto kilobytesInUse = [&] { return static_cast<double>(session.Host.GetKilobytesInUse()); };
    game.Boot(std::nullopt);
    game.Data.ActiveGameMode = &game.Data.SingleRace;
    game.Data.HitTutorialDone = true;
    commands.Start("autopilot on");

    double secondsRaced = 0;
    double kilobytesGained = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartRace(game.Racing, game.Data.SingleRace,
                  {.Race = "Race1-5", .Car = "KorvaneCar01", .Character = GetModelPath("Player01"), .AICount = 7});
        runFrame();
        BaseMission& race = *game.Racing.GetRaceMission();
        if (game.Racing.CutsceneBars)
            race.StartRace();
        // The frames before the timer is set belong to the preparation, so they run while timing
        // is paused.
        while (!race.RaceTimer)
            runFrame();
        // Taking off the memory at the start and adding it at the end leaves the gain: 50,000
        // before and 50,300 after add 300. What loading the race takes up is not counted.
        kilobytesGained -= kilobytesInUse();
        state.ResumeTiming();

        while (!race.HumanPlayers.front()->Finished)
            runFrame();
        secondsRaced += *race.RaceTimer;
        kilobytesGained += kilobytesInUse();
    }
    // A rate is divided by the measured time, so 600 seconds raced in 2 measured ones give 300.
    state.counters["TimesRealTime"] = {secondsRaced, benchmark::Counter::kIsRate};
    state.counters["KilobytesGained"] = {kilobytesGained, benchmark::Counter::kAvgIterations};
}
BENCHMARK(EightRiderRace)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace Korvane
