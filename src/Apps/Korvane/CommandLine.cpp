#include "Apps/Korvane/CommandLine.h"

#include "Runtime/Files/DataFolders.h"

#include <CLI/CLI.hpp>

#include <random>

namespace Korvane {

std::variant<CommandLine, ExitStatus> ParseCommandLine(int count, char** arguments) {
    const std::map<std::string, Platform> platforms{
        {"win32", Platform::Win32},       {"android", Platform::Android}, {"ios", Platform::IOS},
        {"wp8", Platform::WindowsPhone8}, {"wii", Platform::Wii},         {"3ds", Platform::N3DS},
        {"ps3", Platform::PS3},
    };
    CommandLine line{.SaveFolder = Runtime::DefaultSaveFolder(), .Seed = std::random_device()()};
    std::string platform = "win32";

    CLI::App app("Korvane: off-road racing on motorbikes and quads.", "korvane");
    app.add_option("TRACK", line.Track, "Ride this track at once, such as Race1-5");
    app.add_option("--platform", platform, "The target that the game is told it runs on")
        ->check(CLI::IsMember(platforms));
    app.add_option("--save-dir", line.SaveFolder, "Where settings, progress and logs go")->type_name("DIR");
    app.add_option("--seed", line.Seed, "Makes every random choice repeatable")->type_name("N");
    app.add_option("--script", line.ScriptFile, "Play by the commands in FILE; - is standard input")->type_name("FILE");
    app.add_flag("--headless", line.Headless, "No window and no sound");
    app.add_flag("--verbose", line.Verbose, "Copy the game's console to standard error");
    app.set_version_flag("--version", "korvane " KORVANE_VERSION);

    try {
        app.parse(count, arguments);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return Success;
    } catch (const CLI::ParseError& error) {
        std::cerr << "korvane: " << error.what() << '\n';
        return BadUsage;
    }
    line.Target = platforms.at(platform);
    return line;
}

} // namespace Korvane
