#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane {

class GameData;

inline constexpr std::string_view ProgressFileName = "Progress.DAT";

/// Keeps the game's data between runs. See docs/progress-file.md.
class ProgressFile {
public:
    explicit ProgressFile(GameData& data) : Data(data) {}

    void Write();
    void Read();

private:
    bool TryToWrite();
    /// Renames the file, and gives its new name if that worked.
    std::optional<std::string> SetAside();

    GameData& Data;
    /// A damaged file could not be set aside. No save may replace it until it has been.
    bool DamagedFileInTheWay = false;
};

} // namespace Korvane
