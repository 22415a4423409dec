#pragma once

#include "Host/SystemService.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

namespace Korvane {

enum ExitStatus { Success = 0, Failure = 1, BadUsage = 2 };

struct CommandLine {
    std::optional<std::string> Track;
    Platform Target = Platform::Win32;
    std::filesystem::path SaveFolder;
    std::uint32_t Seed = 0;
    std::optional<std::string> ScriptFile;
    bool Headless = false;
    bool Verbose = false;
};

/// Gives a status instead when there is nothing to run: it has then printed the help, the version or the error.
std::variant<CommandLine, ExitStatus> ParseCommandLine(int count, char** arguments);

} // namespace Korvane
