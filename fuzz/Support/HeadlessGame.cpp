/*
 * Boots the game and advances it one step, then lets a harness place files and clear away what an
 * input left.
 */
#include "Support/HeadlessGame.h"

namespace Korvane::Fuzzing {

// The folder is the first base, so its path exists before the session is built on it.
HeadlessGame::HeadlessGame() : GameSession({.SaveFolder = Path}, {}) {
    Game.Boot(std::nullopt);
    Host.Advance(Runtime::StepSeconds);
}

void HeadlessGame::Place(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) const {
    Write(name, AsText(bytes));
}

void HeadlessGame::EmptySaves() const {
    for (const auto& entry : std::filesystem::directory_iterator(Path))
        std::filesystem::remove_all(entry.path());
}

void HeadlessGame::ClearConsole() {
    Game.Engine.Commands.Run("cls", "");
}

} // namespace Korvane::Fuzzing
