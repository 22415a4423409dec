#pragma once

#include "Apps/Session/GameSession.h"
#include "Support/TempFolder.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Korvane::Fuzzing {

/// The bytes of an input as the text that a file service reads.
inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The game started on its headless host, on a save folder of its own (the temporary folder). A harness builds one
/// for all its inputs, as starting a game takes far longer than reading one of them, and puts back whatever an input
/// changed.
class HeadlessGame : public Testing::TempFolder, public GameSession {
public:
    HeadlessGame();

    /// Puts the bytes in the save folder under that name, in place of what was there.
    void Place(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) const;
    /// Takes every file out of the save folder, so that the next input finds it as a first start does.
    void EmptySaves() const;
    /// Drops the console's lines, which it keeps as long as the game runs.
    void ClearConsole();
};

} // namespace Korvane::Fuzzing
