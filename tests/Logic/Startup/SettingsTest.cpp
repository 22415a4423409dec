/*
 * Starts the game on prepared save folders and checks which settings it ends up with, what it
 * saves and how it treats a settings file that it cannot use. Start-up writes settings in layers,
 * a later one replacing an earlier one, and saved values return except where a forced layer
 * follows them. Tests that need two starts hand the same `TestSetup` to both, which makes them
 * share a folder. The remaining tests check the virtual screen size and the video presets.
 */
#include "Logic/Engine/VideoPresets.h"
#include "Support/Targets.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <span>

namespace Korvane {
namespace {

using Testing::TestGame;

void ExpectSettings(const TestGame& game, std::initializer_list<std::pair<const char*, const char*>> expected) {
    for (const auto& [name, value] : expected)
        EXPECT_EQ(game.Setting(name), value) << name;
}

TEST(StartupSettings, AFirstRunAppliesTheBestPresetAndSavesBeforeTheLateOverrides) {
    const TestGame game;
    ExpectSettings(game, {{"ShadowSize", "2048"},
                          {"ReflectionQuality", "0"},
                          {"FoliageRange", "2500"},
                          {"VideoPreset", "ultra"},
                          {"AutoConfig", "1"},
                          {"AlreadyRun", "1"},
                          {"physicsstep", "0.7"},
                          {"TopGearMask", "3"},
                          {"videomode", "1366x768"},
                          {"HQFonts", "1"}});
    // The running game has 0.7 by now, but the file was written while the default still held. The
    // override must not end up in the player's file.
    EXPECT_THAT(game.Saves->Read("Config.cfg"), testing::HasSubstr("physicsstep = \"0.84\""));
}

/// A setting as it is written. The layers of a first start follow, in the order in which they are written.
using NamedValue = std::pair<std::string_view, std::string_view>;

// clang-format off
constexpr NamedValue StartupComponent[] = {{"outputfiles", "0"}, {"Writefontfiles", "1"}, {"HQFonts", "1"}};

constexpr NamedValue Main[] = {{"VideoDriver", "0"}, {"videomode", "1366x768"}};

// Names differ in case from layer to layer, as in `shadowsize` here and `ShadowSize` in
// `FirstRun`. Both mean the same setting.
constexpr NamedValue Defaults[] = {
    {"NewLighting", "1"},              {"LaunchTimeScale", "1"},        {"SkidMarkSize", "2"},
    {"MulticorePhysics", "1"},         {"ragdollup", "0.999"},          {"LensflareScale", "3"},
    {"SixenseSteerPowf", "2.0"},       {"ragdollforce", "300000"},      {"TopGearMask", "3"},
    {"SixenseSteerMaxAngle", "35.0"},  {"driverfriction", "10"},        {"UpCorrection", "10"},
    {"physicsstep", "0.84"},           {"physicssolver", "1"},          {"HUDMapEnabled", "1"},
    {"WorldGravity", "-500"},          {"dynamicshadows", "1"},         {"HUDMapShowPlayer", "1"},
    {"FixCarBox", "1"},                {"AllowCarDestroy", "1"},        {"RacePlayerCount", "16"},
    {"CarBoxHeight", "4"},             {"DefaultDriverState", "0"},     {"ShowRumble", "0"},
    {"ExtraGeometry", "0"},            {"nolinecollision", "1"},        {"ShowForcefield", "0"},
    {"ContactLerp", "0"},              {"MENUCAUSESPAUSE", "0"},        {"ShowActionTrigger", "0"},
    {"UseAlternateCarWheels", "1"},    {"AutoHUDDisable", "1"},         {"NewCar", "1"},
    {"UseFakeWheelMatrix", "1"},       {"unlimitedammo", "1"},          {"fovposbase", "-30"},
    {"respawnheight", "10"},           {"EnableLossOfControl", "1"},    {"fovpos", "-40"},
    {"StepSize", "60"},                {"TotallyStuckTimer", "8"},      {"GarageCamRotateSpeed", "10"},
    {"WheelRadiusMultiplier", "1.4"},  {"DeathRespawn", "1"},           {"characterscale", "0.156"},
    {"limitvel", "1"},                 {"CarVolume", "1"},              {"AllowCrashing", "1"},
    {"f10", "1"},                      {"MusicVolume", "1"},            {"PostFX", "1"},
    {"TrackArrowAnimation", "1"},      {"FXVolume", "0.25"},            {"LightingQuality", "1"},
    {"ForceHUD", "1"},                 {"CheckpointAmmo0", "0"},        {"ReflectionQuality", "3"},
    {"ForceBoost", "0"},               {"CheckpointAmmo1", "0"},        {"motionblur", "1"},
    {"AllowBoost", "1"},               {"CheckpointAmmo2", "0"},        {"coloroverlay", "1"},
    {"ScooterFall", "240"},            {"CheckpointHealth", "0"},       {"foliagerange", "200"},
    {"NoSlowdown", "1"},               {"CheckpointBoost", "0"},        {"shadowquality", "1"},
    {"RecordReplay", "0"},             {"TireSmokeTreshold", "9"},      {"shadowsize", "1024"},
    {"allowrespawn", "1"},             {"CameraMultiplier", "2"},       {"alphascale", "0.5"},
    {"DebrisCollision", "1"},          {"ROTATECAM", "0"},              {"forcedgamemode", "1"},
    {"DebrisWorldCollision", "1"},     {"NOVERTICALAIM", "0"},          {"WorldReflectionMult", "3"},
};

// Some of these repeat earlier values on purpose: a saved `VideoDriver` or `AllowDriver` does not
// survive this layer.
constexpr NamedValue Forced[] = {
    {"VideoDriver", "0"}, {"intpause", "0"}, {"oldstuff", "0"}, {"AllowDriver", "1"}, {"ForceNewEmitter", "0"},
    {"NoSlowdown", "1"},
};

/// Written by the components as they start.
constexpr NamedValue Components[] = {{"LaunchAngle", "0"}};

/// The best video preset, and the mark that the first run is over.
constexpr NamedValue FirstRun[] = {
    {"AutoConfig", "1"},      {"VideoPreset", "ultra"}, {"PixelScale", "1.0"},    {"AlphaScale", "0.5"},
    {"DynamicShadows", "1"},  {"ShadowSize", "2048"},   {"ShadowQuality", "1"},   {"ReflectionQuality", "0"},
    {"FoliageRange", "2500"}, {"Motionblur", "1"},      {"FoliageQuality", "1"},  {"AlreadyRun", "1"},
};

// Outranks the defaults and the player's file alike, so `physicsstep` goes from 0.84 to 0.7 on
// every start.
constexpr NamedValue LateOverrides[] = {
    {"CharacterForce", "1000"}, {"AccelSensitivity", "0.8"}, {"SteeringSensitivity", "1.0"},
    {"physicsstep", "0.7"},     {"HorSensitivity", "3"},     {"VerSensitivity", "3"},
};
// clang-format on

const char* ForcedInputDevice(Platform target) {
    // Targets without a case of their own, Win32 and PS3 among them, expect the keyboard.
    switch (target) {
    case Platform::N3DS: return "N3DS";
    case Platform::Android:
    case Platform::IOS:
    case Platform::WindowsPhone8: return "XboxController0";
    case Platform::Wii: return "WiiRemote0";
    default: return "keyboard";
    }
}

TEST(StartupSettings, AFirstStartEndsWithEveryLayerInItsOrder) {
    for (const Testing::Target& target : Testing::Targets) {
        SCOPED_TRACE(target.Option);
        // Stands after `Defaults` in the list because it corrects that layer's 60 to 30 on one
        // target; for the others it repeats the 60.
        const NamedValue onThe3DS[] = {{"StepSize", target.Kind == Platform::N3DS ? "30" : "60"}};
        const NamedValue ownDevice[] = {{"InputDevice0", ForcedInputDevice(target.Kind)}};
        const std::span<const NamedValue> layers[] = {StartupComponent, Main,       Defaults, onThe3DS,     Forced,
                                                      ownDevice,        Components, FirstRun, LateOverrides};

        // This map has to ignore case as the settings do. Otherwise it would keep `shadowsize` at
        // 1024 beside `ShadowSize` at 2048 and expect both.
        Runtime::NamedTexts expected;
        for (const std::span<const NamedValue> layer : layers)
            for (const auto& [name, value] : layer)
                expected.insert_or_assign(std::string(name), std::string(value));

        const TestGame game({.Target = target.Kind});
        for (const auto& [name, value] : expected) {
            // Numbers are compared by value, so it does not matter whether the game writes `1` or
            // `1.0`.
            if (const std::optional<double> number = ToNumber(value))
                EXPECT_EQ(game.Host.Settings.GetNumber(name), number) << name;
            else
                EXPECT_EQ(game.Setting(name), value) << name;
        }
    }
}

TEST(StartupSettings, SavedValuesReturnUnlessStartUpForcesThem) {
    const Testing::TestSetup setup;
    {
        // The inner scope ends the first game before the second one starts on the same folder.
        TestGame first(setup);
        for (const char* name : {"ShadowSize", "videomode", "Keyboard_ForwardKey_0", "IntPause", "VirtualRTx",
                                 "VideoDriver", "InputDevice0", "AllowDriver", "physicsstep"})
            first.Host.Settings.Var(name, 7);
        first.Host.Settings.ConfigSave();
    }
    // Of the nine settings saved as 7, the first three come back. The other six are set again
    // during start-up, after the file has been read.
    ExpectSettings(TestGame(setup), {{"ShadowSize", "7"},
                                     {"videomode", "7"},
                                     {"Keyboard_ForwardKey_0", "7"},
                                     {"IntPause", "0"},
                                     {"VirtualRTx", "1366"},
                                     {"VideoDriver", "0"},
                                     {"InputDevice0", "keyboard"},
                                     {"AllowDriver", "1"},
                                     {"physicsstep", "0.7"}});
}

TEST(StartupSettings, SettingsThatCannotBeReadAreNotSavedOver) {
    // The same case for the game as a file that its owner may not read.
    const Testing::TestSetup setup;
    const auto path = setup.Saves->Path / "Config.cfg";
    // Opening a pipe for reading waits until somebody writes to it, so the game has to look at the
    // kind of file before it opens it, or this test would hang. Unlike a file without read
    // permission, the pipe also works when the tests run as root.
    mkfifo(path.c_str(), 0600);
    {
        TestGame game(setup);
        EXPECT_EQ(game.CountPrinted("Config.cfg cannot be read (it is not a plain file), so the settings will not be "
                                    "saved over it"),
                  1);
        // Without a readable file the game starts as on a first run, with the best preset.
        EXPECT_EQ(game.Setting("ShadowSize"), "2048");
        EXPECT_FALSE(game.Host.Settings.ConfigSave());
    }
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

/// Short settings, one a line, after the player's own, up to about `bytes`.
std::string HostileSettings(std::size_t bytes) {
    // The player's own lines come first, so a reader that stopped halfway would still have taken
    // the 7. The loop adds whole lines and may pass `bytes` by a part of the last one.
    std::string contents = "AlreadyRun = \"1\"\nShadowSize = \"7\"\n";
    for (int number = 0; contents.size() < bytes; ++number)
        contents += "s" + std::to_string(number) + "=1\n";
    return contents;
}

TEST(StartupSettings, AnOversizedSettingsFileIsKeptAsideAndThePlayersSettingsAreSavedAgain) {
    const Testing::TestSetup setup;
    // Three megabytes, well over the limit of one.
    const std::string hostile = HostileSettings(3 << 20);
    setup.Saves->Write("Config.cfg", hostile);
    {
        TestGame game(setup);
        EXPECT_EQ(game.CountPrinted("Config.cfg cannot be read (it is larger than 1 MB) and has been kept as "
                                    "Config.cfg.damaged"),
                  1);
        // Nothing of the refused file is used, not even its beginning.
        EXPECT_EQ(game.Setting("s1"), "");
        game.Host.Settings.Var("ShadowSize", 512);
        EXPECT_TRUE(game.Host.Settings.ConfigSave());
    }
    // Compared inside `EXPECT_TRUE` so that a failure does not print megabytes of text.
    EXPECT_TRUE(setup.Saves->Read("Config.cfg.damaged") == hostile);
    const TestGame next(setup);
    EXPECT_EQ(next.CountPrinted("cannot be read"), 0);
    EXPECT_EQ(next.Setting("ShadowSize"), "512");
}

TEST(StartupSettings, TheGameNeverSavesSettingsThatItWouldRefuseToRead) {
    // Read in whole, but its short lines take twice the room as the game writes them.
    const Testing::TestSetup setup;
    // The 64 bytes leave room for the line that passes the mark, so the file stays just under 1 MB
    // and is read.
    const std::string hostile = HostileSettings((1 << 20) - 64);
    setup.Saves->Write("Config.cfg", hostile);
    {
        TestGame game(setup);
        EXPECT_EQ(game.Setting("s1"), "1");
        const std::string_view refusal = "Could not save Config.cfg (its settings would take more than 1 MB)";
        // Start-up tries to save as well and may already have printed the refusal, so only the one
        // added by the next call is counted.
        const int startUpSaves = game.CountPrinted(refusal);
        EXPECT_FALSE(game.Host.Settings.ConfigSave());
        EXPECT_EQ(game.CountPrinted(refusal), startUpSaves + 1);
    }
    EXPECT_TRUE(setup.Saves->Read("Config.cfg") == hostile) << "the file that was read stays";
    EXPECT_EQ(TestGame(setup).Setting("ShadowSize"), "7");
}

TEST(StartupSettings, EachTargetStartsWithoutAWarningWithItsOwnDeviceAndLogs) {
    // `Logs` tells whether the target writes its console output to `Console.txt`; the name of a
    // script in that file serves as the sign.
    const struct {
        Platform Target;
        const char* Device;
        const char* StepSize;
        bool Logs;
    } cases[] = {
        {Platform::Win32, "keyboard", "60", true},           {Platform::PS3, "keyboard", "60", true},
        {Platform::Android, "XboxController0", "60", false}, {Platform::WindowsPhone8, "XboxController0", "60", false},
        {Platform::Wii, "WiiRemote0", "60", false},          {Platform::N3DS, "N3DS", "30", false},
    };
    for (const auto& test : cases) {
        const TestGame game({.Target = test.Target});
        ExpectSettings(game, {{"InputDevice0", test.Device}, {"StepSize", test.StepSize}});
        EXPECT_EQ(game.Saves->Read("Console.txt").find("ResetScript") != std::string::npos, test.Logs);
        // A log line must not begin with a caret followed by 1 or 3, which is how this test
        // recognises a warning.
        EXPECT_THAT(game.Log, testing::Not(testing::Contains(testing::ContainsRegex("^\\^[13]"))));
    }
}

TEST(StartupSettings, TheVirtualScreenKeepsTheOutputsShape) {
    TestGame game;
    // The width follows from the height and the output's shape: 768 * 1920 / 1080 is 4096 / 3, and
    // 640 * 800 / 480 is 3200 / 3. Neither is a whole number, so the size must not be rounded.
    const std::pair<Size, Size> cases[] = {
        {{1920, 1080}, {4096 / 3.0f, 768}}, {{2048, 1536}, {1024, 768}}, {{800, 480}, {3200 / 3.0f, 640}}};
    for (const auto& [output, expected] : cases) {
        SetVirtualRT(game.Host.Settings, output);
        EXPECT_EQ(GetVirtualRT(game.Host.Settings), expected);
    }
}

TEST(StartupSettings, EachOfTheSixPresetsWritesItsTenSettingsAndNoOtherNameChoosesOne) {
    // The order is that of the columns in `presets`, as both are read with the same index. The row
    // length is taken from this list, so a new name needs a value in each row.
    constexpr const char* names[] = {"VideoPreset", "PixelScale",    "AlphaScale",        "DynamicShadows",
                                     "ShadowSize",  "ShadowQuality", "ReflectionQuality", "FoliageRange",
                                     "Motionblur",  "FoliageQuality"};
    // clang-format off
    constexpr std::array<const char*, std::size(names)> presets[] = {
        {"verylow",  "0.25", "0.25", "0", "512",  "0", "0", "500",  "0", "0"},
        {"low",      "0.5",  "0.5",  "1", "512",  "0", "0", "1500", "0", "0"},
        {"medium",   "1",    "0.5",  "1", "1024", "0", "0", "2000", "0", "0"},
        {"high",     "1",    "0.5",  "1", "1024", "1", "0", "2500", "0", "0"},
        {"veryhigh", "1",    "0.5",  "1", "2048", "1", "0", "2500", "1", "0"},
        {"ultra",    "1.0",  "0.5",  "1", "2048", "1", "0", "2500", "1", "1"},
    };
    // clang-format on
    TestGame game;
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset[0]);
        // Wipes what the previous preset left, so a setting that a preset fails to write shows up
        // as a mismatch. The loop wipes `VideoPreset` too, which is why the name is set after it.
        for (const char* name : names)
            game.Host.Settings.Var(name, "unset");
        game.Host.Settings.Var("VideoPreset", preset[0]);
        SetVideoOptions(game.Engine);
        // Texts that are not numbers become -1 on both sides. For the preset's name this
        // comparison would therefore accept any text, so the name is checked separately after the
        // loop.
        for (std::size_t setting = 0; setting < std::size(names); ++setting)
            EXPECT_EQ(ToNumber(game.Setting(names[setting])).value_or(-1), ToNumber(preset[setting]).value_or(-1))
                << names[setting];
        EXPECT_EQ(game.Setting("VideoPreset"), preset[0]);
    }
    // An unknown name changes nothing: the 2048 is left over from `ultra`, the last row.
    game.Run("var VideoPreset normal");
    SetVideoOptions(game.Engine);
    EXPECT_EQ(game.Setting("ShadowSize"), "2048");
}

TEST(StartupSettings, AMalformedLineIsSkippedAndAnyTextSurvivesASave) {
    const Testing::TestSetup setup;
    // Three lines are refused: the quote that is not closed, the call, and the text after a closed
    // value. Comments and a carriage return at the end of a line are accepted, and the doubled
    // backslash in the file reads as one.
    setup.Saves->Write("Config.cfg", "A = 1\nB = \"open\nexit()\n# note\r\nC = \"3\" 4\nD = \"x\\\\y\" # why\r\n");
    const std::string awkward = "a \"b\"\n= #\\";
    {
        TestGame game(setup);
        ExpectSettings(game, {{"a", "1"}, {"B", ""}, {"C", ""}, {"D", "x\\y"}});
        EXPECT_EQ(game.CountPrinted("Config.cfg, line"), 3);
        // Used as name and value at once, so quotes, line break, equals sign, hash and backslash
        // must survive on both sides of the line.
        game.Host.Settings.Var(awkward, awkward);
        game.Host.Settings.ConfigSave();
    }
    EXPECT_EQ(TestGame(setup).Setting(awkward), awkward);
}

} // namespace
} // namespace Korvane
