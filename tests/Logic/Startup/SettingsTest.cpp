#include "Logic/Engine/VideoPresets.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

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
    EXPECT_THAT(game.Saves->Read("Config.cfg"), testing::HasSubstr("physicsstep = \"0.84\""));
}

TEST(StartupSettings, SavedValuesReturnUnlessStartUpForcesThem) {
    const Testing::TestSetup setup;
    {
        TestGame first(setup);
        for (const char* name : {"ShadowSize", "videomode", "Keyboard_ForwardKey_0", "IntPause", "VirtualRTx",
                                 "VideoDriver", "InputDevice0", "AllowDriver", "physicsstep"})
            first.Host.Settings.Var(name, 7);
        first.Host.Settings.ConfigSave();
    }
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
    // Larger than any settings file can be; its owner may not read it is the same case for the game.
    const Testing::TestSetup setup;
    setup.Saves->Write("Config.cfg", "ShadowSize = \"7\"\n");
    std::filesystem::resize_file(setup.Saves->Path / "Config.cfg", Runtime::NativeFileSystem::LargestFile + 1);
    {
        TestGame game(setup);
        EXPECT_EQ(game.CountPrinted("Config.cfg cannot be read (it is larger than 64 MB)"), 1);
        EXPECT_EQ(game.Setting("ShadowSize"), "2048");
        EXPECT_FALSE(game.Host.Settings.ConfigSave());
    }
    EXPECT_EQ(std::filesystem::file_size(setup.Saves->Path / "Config.cfg"), Runtime::NativeFileSystem::LargestFile + 1);
}

TEST(StartupSettings, EachTargetStartsWithoutAWarningWithItsOwnDeviceAndLogs) {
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
        EXPECT_THAT(game.Log, testing::Not(testing::Contains(testing::ContainsRegex("^\\^[13]"))));
    }
}

TEST(StartupSettings, TheVirtualScreenKeepsTheOutputsShape) {
    TestGame game;
    const std::pair<Size, Size> cases[] = {
        {{1920, 1080}, {4096 / 3.0f, 768}}, {{2048, 1536}, {1024, 768}}, {{800, 480}, {3200 / 3.0f, 640}}};
    for (const auto& [output, expected] : cases) {
        SetVirtualRT(game.Host.Settings, output);
        EXPECT_EQ(GetVirtualRT(game.Host.Settings), expected);
    }
}

TEST(StartupSettings, OnlyTheSixPresetsCanBeChosenByName) {
    TestGame game;
    game.Run("var VideoPreset normal");
    SetVideoOptions(game.Engine);
    EXPECT_EQ(game.Setting("ShadowSize"), "2048");
    game.Run("var VideoPreset verylow");
    SetVideoOptions(game.Engine);
    ExpectSettings(game, {{"ShadowSize", "512"}, {"PixelScale", "0.25"}, {"FoliageQuality", "0"}});
}

TEST(StartupSettings, AMalformedLineIsSkippedAndAnyTextSurvivesASave) {
    const Testing::TestSetup setup;
    setup.Saves->Write("Config.cfg", "A = 1\nB = \"open\nexit()\n# note\r\nC = \"3\" 4\nD = \"x\\\\y\" # why\r\n");
    const std::string awkward = "a \"b\"\n= #\\";
    {
        TestGame game(setup);
        ExpectSettings(game, {{"a", "1"}, {"B", ""}, {"C", ""}, {"D", "x\\y"}});
        EXPECT_EQ(game.CountPrinted("Config.cfg, line"), 3);
        game.Host.Settings.Var(awkward, awkward);
        game.Host.Settings.ConfigSave();
    }
    EXPECT_EQ(TestGame(setup).Setting(awkward), awkward);
}

} // namespace
} // namespace Korvane
