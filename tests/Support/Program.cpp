/*
 * Runs the game's program through the shell, with its standard streams tied to files in a
 * temporary folder that lasts for the call.
 */
#include "Support/Program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

namespace Korvane::Testing {

std::filesystem::path GetProgram() {
    // The link names the running test program, so only the file name needs changing.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("korvane");
}

ProgramResult RunProgram(const std::filesystem::path& saveFolder, std::string_view arguments, std::string_view script) {
    const TempFolder streams;
    streams.Write("in", script);
    std::ostringstream command;
    // Streaming a path puts it in quotes, so spaces in folders do no harm.
    command << GetProgram() << " --headless --script - --save-dir " << saveFolder << ' ' << arguments << " <"
            << streams.Path / "in"
            << " >" << streams.Path / "out"
            << " 2>" << streams.Path / "errors";
    const int status = std::system(command.str().c_str());
    return {WEXITSTATUS(status), streams.Read("out"), streams.Read("errors")};
}

} // namespace Korvane::Testing
