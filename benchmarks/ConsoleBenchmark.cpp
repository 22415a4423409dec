/*
 * Times appending one console line while the console has first been given zero or 100,000 lines,
 * so that the two results show whether a line costs more as the log grows.
 */
#include "Apps/Session/GameSession.h"
#include "Support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace Korvane {
namespace {

/// Adds lines to a console that holds so many already.
void ConsoleOutput(benchmark::State& state) {
    const Testing::TempFolder saves;
    GameSession session({.SaveFolder = saves.Path}, {});
    session.Game.Boot(std::nullopt);
    Console& console = *session.Game.ActiveConsole.Get();
    for (int line = 0; line < state.range(); ++line)
        console.Output("Adding lap score 1:02.500");
    for (auto _ : state)
        console.Output("Adding lap score 1:02.500");
}
// The count is fixed because each pass lengthens the log: the runs add 10,000 lines themselves, so
// the second case ends past 110,000.
BENCHMARK(ConsoleOutput)->Arg(0)->Arg(100'000)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Korvane
