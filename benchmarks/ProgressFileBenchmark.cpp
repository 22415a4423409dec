/*
 * Times writing and reading the game's settings once a race holds many stored times. Building a
 * PlayedGame fills the active race and writes the settings once, so the read benchmark has a file
 * to start from.
 */
#include "Apps/Session/GameSession.h"
#include "Logic/Utils/Formatting.h"
#include "Support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace Korvane {
namespace {

/// A game whose times all lie on one race, half of them laps and half finishes.
struct PlayedGame {
    explicit PlayedGame(int timeCount) {
        Session.Game.Boot(std::nullopt);
        std::vector<HighScore> times;
        // The same list is added twice, as laps and as finishes, so it needs only half the count:
        // 10,000 gives 5,000 of each.
        while (std::ssize(times) < timeCount / 2) {
            const double seconds = 50 + 40 * Data.Engine.Random.Fraction();
            times.push_back({.Car = "KorvaneCar01", .Score = seconds, .VisualScore = FormatTime(seconds)});
        }
        Data.SingleRace.GetActiveRace().AddLapScores(times);
        Data.SingleRace.GetActiveRace().AddTrackScores(times, "1");
        Data.WriteGameSettings();
    }

    Testing::TempFolder Saves;
    GameSession Session{{.SaveFolder = Saves.Path}, {}};
    GameData& Data = Session.Game.Data;
};

void ProgressWrite(benchmark::State& state) {
    PlayedGame game(state.range());
    for (auto _ : state)
        game.Data.WriteGameSettings();
}
BENCHMARK(ProgressWrite)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void ProgressRead(benchmark::State& state) {
    PlayedGame game(state.range());
    for (auto _ : state) {
        // The mode is emptied before each read, so that times do not pile up on those of the pass
        // before. This reset is part of the measured time.
        game.Data.SingleRace.Reset();
        game.Data.ReadGameSettings();
    }
}
BENCHMARK(ProgressRead)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Korvane
