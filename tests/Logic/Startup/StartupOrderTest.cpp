/*
 * Starts the game once for each entry of Targets against a recording host and compares the host
 * calls, in order, with a list written out by hand for that target. StartAndRecord gives the
 * actual list, thinned by WritesAnUnwatchedSetting, and ExpectedStartUp builds the other, line by
 * line, according to the platform. The comparison is exact in order and number, so a name added to
 * WatchedSettings also needs each of its writes added to ExpectedStartUp, at the place where it
 * happens.
 */
#include "Logic/Startup/KorvaneGame.h"
#include "Support/RecordingHost.h"
#include "Support/Targets.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

/// The settings whose writes show the order of start-up, in lower case: each layer's own, and one of the key maps.
constexpr std::string_view WatchedSettings[] = {
    "outputfiles",  "writefontfiles",         "hqfonts",     "videodriver", "videomode",  "virtualrtx",
    "virtualrty",   "keyboard_menukeys[0]_0", "noslowdown",  "intpause",    "oldstuff",   "allowdriver",
    "inputdevice0", "forcenewemitter",        "launchangle", "autoconfig",  "alreadyrun", "characterforce",
};

// Only calls that begin with the write prefix can be dropped. "Settings.ConfigLoad Config.cfg"
// does not, so it stays in the record whatever the watched names are.
bool WritesAnUnwatchedSetting(const std::string& call) {
    constexpr std::string_view write = "Settings.Var ";
    if (!call.starts_with(write))
        return false;
    // The name runs from the end of the prefix to the next space: in "Settings.Var hqfonts 1" the
    // prefix has 13 characters and the space is at 20, so 7 characters are taken. Without a second
    // space the huge count is cut to the end of the string.
    const std::string_view name =
        std::string_view(call).substr(write.size(), call.find(' ', write.size()) - write.size());
    return std::ranges::find(WatchedSettings, name) == std::end(WatchedSettings);
}

/// Starts a game with its first two frames, and gives the host calls it made, but those that write other settings.
std::vector<std::string> StartAndRecord(Runtime::Machine& machine) {
    RecordingHost host(machine, 2);
    KorvaneGame game(host.GetServices(), {});
    // The machine belongs to the caller and outlives the local game, so the game is attached just
    // for the run and detached before it is destroyed.
    machine.Attach(&game);
    game.Main(std::nullopt);
    machine.Attach(nullptr);
    std::erase_if(host.Calls, WritesAnUnwatchedSetting);
    return host.Calls;
}

/// What a first start on the target asks of its host, step by step, up to the first screen.
std::vector<std::string> ExpectedStartUp(Platform target, const FileService& files) {
    const bool win32 = target == Platform::Win32;
    const bool touch = target == Platform::Android || target == Platform::IOS || target == Platform::WindowsPhone8;
    std::vector<std::string> calls;
    // Appends the calls when the condition holds. The arguments are evaluated in either case, so
    // the Android paths below are asked of the file service on every target.
    const auto add = [&calls](bool when, std::initializer_list<std::string> more) {
        if (when)
            calls.insert(calls.end(), more);
    };
    add(true, {"Settings.Var outputfiles 0", "Settings.Var writefontfiles 1", "Settings.Var hqfonts 1"});
    add(win32, {"Files.MonitorFileChanges Components\\ true *.component", "Files.MonitorFileChanges Misc\\ true *.txt",
                "Files.MonitorFileChanges Menu\\ true *.qvMenu", "Files.MonitorFileChanges Fonts\\ true *.xml"});
    add(target == Platform::N3DS,
        {"Files.Create3DSFS SDMC: /KORVANE", "Files.AddFS", "Files.Create3DSFS Debug: /KORVANE", "Files.AddFS"});
    add(target == Platform::Android,
        {"Files.CreateNativeFS " + files.GetInternalStoragePath(), "Files.AddFS",
         "Files.CreateZipFS " + files.GetExternalStoragePath() + files.GetObbPath(true), "Files.AddFS"});
    add(true, {"System.SetDebug true", "System.SetWarningLevel 0"});
    add(win32 || target == Platform::PS3, {"Console.TXTConsole Console.txt", "Console.RTFConsole Console.rtf"});
    add(true, {"Video.CreateWindow Korvane false 1366x768 true", "Settings.Var videodriver 0"});
    // The empty first entry stands for the Shaders folder itself; the others carry their own
    // leading backslash.
    for (const char* folder : {"", "\\Legacy", "\\Sprite", "\\Utils", "\\Null"})
        add(true, {std::string("Video.AddShaderDir Shaders") + folder});
    // Textures is expected twice, first and again after Characters. This is a sequence of calls,
    // not a set of folders, so the repetition must stay.
    for (const char* folder : {"Textures", "Textures\\NormalMaps", "Textures\\DiffuseMaps", "Textures\\SpecularMaps",
                               "Textures\\Cars", "Textures\\Characters", "Textures", "Menu\\Images"})
        add(true, {std::string("Video.AddTexDir ") + folder});
    add(true, {"Video.CreateVideo 0 1366x768 true", "Audio.CreateAudio 0", "Input.CreateInput 0"});
    add(true, {"System.LoadOptions", "Settings.Var videomode 1366x768", "Settings.Var virtualrtx 1366",
               "Settings.Var virtualrty 768", "Texts.SetLanguage English"});
    add(true, {"Settings.Var keyboard_menukeys[0]_0 QVK_RETURN", "Settings.Var noslowdown 1",
               "Settings.ConfigLoad Config.cfg"});
    // These writes follow the loading of the configuration and repeat values from above. The
    // record holds every write of a watched setting, even one that changes nothing.
    add(true, {"Settings.Var virtualrtx 1366", "Settings.Var virtualrty 768", "Settings.Var videodriver 0",
               "Settings.Var intpause 0", "Settings.Var oldstuff 0", "Settings.Var allowdriver 1"});
    // A target that no condition names, such as PS3, falls through to the keyboard, as Win32 does.
    const char* device = target == Platform::N3DS  ? "N3DS"
                         : touch                   ? "XboxController0"
                         : target == Platform::Wii ? "WiiRemote0"
                                                   : "keyboard";
    add(true, {std::string("Settings.Var inputdevice0 ") + device, "Settings.Var forcenewemitter 0",
               "Settings.Var noslowdown 1"});
    // The components, which read the progress file, and the first run's preset, which is saved before the late
    // overrides.
    add(true, {"Settings.Var launchangle 0", "Files.CreateFile Progress.DAT read", "Settings.Var autoconfig 1",
               "Settings.Var alreadyrun 1", "Settings.ConfigSave", "Settings.Var characterforce 1000"});
    add(target == Platform::Wii, {"System.LoadHomeMenu"});
    add(true, {std::string("Layouts.CreateMenu New_Menu ") + (target == Platform::Wii ? "false" : "true")});
    // The Wii stops at its strap reminder and replaces the 1366 by 768 virtual resolution with 832
    // by 456. The others load fonts and go to the intro menu. In both branches a frame is run
    // before the menu stack is cleared.
    if (target == Platform::Wii) {
        add(true, {"Scenes.LoadScript StrapReminder", "System.DoFrame", "Layouts.ClearMenuStack",
                   "Layouts.PushMenu StrapReminder", "Settings.Var virtualrtx 832", "Settings.Var virtualrty 456"});
    } else {
        add(true, {"Texts.LoadFonts Fonts\\Fonts.xml"});
        add(win32, {"System.CreateEngine", "Layouts.CreateConsole Console.qvMenu"});
        add(true, {"Scenes.LoadScript Empty", "System.LoadRacingHudFunctions", "System.DoFrame"});
        add(target == Platform::Android || target == Platform::N3DS, {"System.CreateFileCache"});
        add(true, {"Layouts.ClearMenuStack", "Layouts.PushMenu IntroMenu"});
    }
    // The frame loop goes on until the host refuses a frame.
    add(true, {"System.DoFrame", "System.DoFrame"});
    return calls;
}

TEST(StartupOrder, EachTargetCallsItsHostInTheOrderOfStartUp) {
    for (const Target& target : Targets) {
        SCOPED_TRACE(target.Option);
        // A new folder for each target makes every start a first one. Progress left by an earlier
        // target would change the first-run steps that the list expects.
        const TempFolder saves;
        Runtime::Machine machine({.Target = target.Kind, .SaveFolder = saves.Path});
        EXPECT_THAT(StartAndRecord(machine), testing::ElementsAreArray(ExpectedStartUp(target.Kind, machine.Files)));
    }
}

} // namespace
} // namespace Korvane::Testing
