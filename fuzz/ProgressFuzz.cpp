// Progress.DAT, read as the game reads it at start-up, and saved and read again when it was sound.
#include "Logic/Game/Progress/ProgressFile.h"
#include "Support/HeadlessGame.h"

namespace Korvane {
namespace {

/// Back to the progress of a first start.
void ForgetProgress(Fuzzing::HeadlessGame& game) {
    for (const char* component : {"Cars", "Characters", "GameModes", "CareerRaces", "Progress"})
        game.Game.Engine.Components.Run(component);
}

/// A damaged file is set aside, and changes nothing.
bool WasRead(const Fuzzing::HeadlessGame& game) {
    return std::filesystem::exists(game.Path / ProgressFileName);
}

} // namespace
} // namespace Korvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    static Fuzzing::HeadlessGame game;
    game.Place(ProgressFileName, {data, size});
    game.Game.Data.ReadGameSettings();
    if (WasRead(game)) {
        // What the game read, it saves so that the next start reads it too.
        game.Game.Data.WriteGameSettings();
        ForgetProgress(game);
        game.Game.Data.ReadGameSettings();
        if (!WasRead(game))
            __builtin_trap();
        ForgetProgress(game);
    }
    game.EmptySaves();
    game.ClearConsole();
    return 0;
}
