#pragma once

#include "Support/TempFolder.h"

namespace Korvane::Testing {

struct ProgramResult {
    int Status = 0;
    std::string Output;
    std::string Errors;
};

/// The path of the game's program, which is built beside the tests.
std::filesystem::path GetProgram();

/// Runs the real program without a window, on a script and with its saves in the folder.
ProgramResult RunProgram(const std::filesystem::path& saveFolder, std::string_view arguments, std::string_view script);

} // namespace Korvane::Testing
