// Progress.DAT, read as the game reads it at start-up.
#include "Logic/Game/Progress/ProgressFile.h"
#include "Support/HeadlessGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    static Fuzzing::HeadlessGame game;
    game.Place(ProgressFileName, {data, size});
    game.Game.Data.ReadGameSettings();

    // A file that was set aside changed nothing. After one that was read, back to the progress of a first start.
    if (std::filesystem::exists(game.Path / ProgressFileName)) {
        for (const char* component : {"Cars", "Characters", "GameModes", "CareerRaces", "Progress"})
            game.Game.Engine.Components.Run(component);
    }
    game.EmptySaves();
    game.ClearConsole();
    return 0;
}
