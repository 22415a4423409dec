#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane {

class File;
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
    /// Throws `DamagedProgress` before it changes anything.
    void ReadFrom(File& file);
    /// Reports why the file cannot be used and sets it aside, so that no save replaces it.
    void KeepDamaged(const std::string& fault);
    /// Renames the file, and gives its new name if that worked.
    std::optional<std::string> SetAside();

    GameData& Data;
    /// A damaged file could not be set aside. No save may replace it until it has been.
    bool DamagedFileInTheWay = false;
    /// The file is there but could not be read, so nothing is saved over it in this run.
    bool UnreadableFileKept = false;
};

} // namespace Korvane
