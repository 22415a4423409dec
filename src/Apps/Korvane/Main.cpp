#include "Apps/Korvane/CommandLine.h"
#include "Apps/Session/GameSession.h"
#include "Apps/Session/Script.h"
#include "Apps/Session/TypedCommands.h"
#include "Desktop/DesktopFrontend.h"
#include "Runtime/World/TrackFile.h"

#include <fstream>
#include <iostream>
#include <thread>

namespace Korvane {
namespace {

/// Keeps a headless game that no script drives to the pace of a played one.
class IdleFrontend final : public Runtime::Frontend {
public:
    void EndFrame() override { std::this_thread::sleep_for(std::chrono::duration<double>(Runtime::StepSeconds)); }
};

ExitStatus Fail(ExitStatus status, std::string_view message) {
    std::cerr << "korvane: " << message << '\n';
    return status;
}

std::unique_ptr<Runtime::Frontend> MakeFrontend(const CommandLine& line, Runtime::Machine& machine) {
    const auto driver = line.ScriptFile ? Desktop::Driver::Script : Desktop::Driver::Player;
    if (!line.Headless)
        return std::make_unique<Desktop::DesktopFrontend>(machine, driver);
    if (line.ScriptFile)
        return std::make_unique<Runtime::Frontend>();
    return std::make_unique<IdleFrontend>();
}

ExitStatus RefuseTrack(const std::string& track, const FileSystem& files) {
    std::string message = "unknown track '" + track + "'; the tracks are";
    for (const std::string& name : Runtime::ListTracks(files))
        message += " " + name;
    return Fail(BadUsage, message);
}

ExitStatus Play(const CommandLine& line) {
    std::ifstream scriptFile;
    if (line.ScriptFile && line.ScriptFile != "-") {
        scriptFile.open(*line.ScriptFile);
        if (!scriptFile || std::filesystem::is_directory(*line.ScriptFile))
            return Fail(BadUsage, "cannot read the script " + *line.ScriptFile);
    }

    GameSession session(
        {.Target = line.Target, .SaveFolder = line.SaveFolder, .Seed = line.Seed, .Verbose = line.Verbose},
        {.Seed = line.Seed});
    if (line.Track && !Runtime::IsTrack(session.Host.Files.All, *line.Track))
        return RefuseTrack(*line.Track, session.Host.Files.All);
    const auto frontend = MakeFrontend(line, session.Host);
    session.Host.SetFrontend(*frontend);

    TypedCommands typed(session);
    Script script(session, scriptFile.is_open() ? scriptFile : std::cin, std::cout);
    session.Host.BetweenFrames = [&] {
        typed.Continue();
        if (line.ScriptFile)
            script.Continue();
    };
    session.Game.Main(line.Track);
    return Success;
}

} // namespace
} // namespace Korvane

int main(int count, char** arguments) {
    using namespace Korvane;
    try {
        const auto parsed = ParseCommandLine(count, arguments);
        const auto* line = std::get_if<CommandLine>(&parsed);
        return line ? Play(*line) : std::get<ExitStatus>(parsed);
    } catch (const std::exception& failure) {
        return Fail(Failure, failure.what());
    }
}
