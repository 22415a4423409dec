/*
 * Prepares storage, logs, devices and settings in four steps that `Boot` calls in turn. They share
 * no state beyond the engine passed in, and reach the platform through its host services. The
 * order matters: `ApplySettings` asks the video service for its resolution, so `OpenDevices` must
 * have created the video device by then. Both of these steps take the driver from the same helper,
 * so the setting follows one rule before and after the saved file is loaded.
 */
#include "Logic/Startup/DeviceSetup.h"

#include "Logic/Engine/Core.h"
#include "Logic/Engine/SettingTable.h"

namespace Korvane {
namespace {

// The values index `ShaderRoots`, so both lists must keep the same order.
enum VideoDriver { DefaultDriver, GlesDriver, Dx11Driver, OglDriver };

constexpr std::string_view ShaderRoots[] = {"Shaders", "Shaders_GLES", "Shaders_DX11", "Shaders_GLES"};
constexpr std::string_view ShaderSubfolders[] = {"", "\\Legacy", "\\Sprite", "\\Utils", "\\Null"};
constexpr std::string_view TextureDirs[] = {
    "Textures",
    "Textures\\NormalMaps",
    "Textures\\DiffuseMaps",
    "Textures\\SpecularMaps",
    "Textures\\Cars",
    "Textures\\Characters",
    "Textures",
    "Menu\\Images",
};
// Forced before and after the input device.
constexpr Setting ForcedSettings[] = {{"IntPause", 0}, {"oldstuff", 0}, {"AllowDriver", 1}};
constexpr Setting LaterForcedSettings[] = {{"ForceNewEmitter", 0}, {"NoSlowdown", 1}};

// The switches count only on Windows. When several are set, GLES wins over DX11 and DX11 over OGL;
// with none set the default stays.
VideoDriver ChooseVideoDriver(const Core& engine) {
    const GameOptions& options = engine.Options;
    if (!engine.Host.System.Win32())
        return DefaultDriver;
    if (options.WIN32_GLES)
        return GlesDriver;
    if (options.WIN32_DX11)
        return Dx11Driver;
    return options.WIN32_OGL ? OglDriver : DefaultDriver;
}

// The 3DS is asked for first, so it keeps its own device even if it also reports touch input. What
// matches no case gets the keyboard.
std::string_view ChooseInputDevice(const SystemService& system) {
    if (system.N3DS())
        return "N3DS";
    if (system.TouchInput())
        return "XboxController0";
    return system.Wii() ? "WiiRemote0" : "keyboard";
}

// The driver picks the root and each subfolder is appended to it: `Dx11Driver` is 2, so the legacy
// folder becomes `Shaders_DX11\Legacy`.
void SetShaderDirs(VideoService& video, VideoDriver driver) {
    for (const std::string_view subfolder : ShaderSubfolders)
        video.AddShaderDir(std::string(ShaderRoots[driver]).append(subfolder));
}

void SetTextureDirs(VideoService& video) {
    for (const std::string_view folder : TextureDirs)
        video.AddTexDir(folder);
}

void MountAndroidStorage(Core& engine) {
    FileService& files = engine.Host.Files;
    files.AddFS(files.CreateNativeFS(files.GetInternalStoragePath()));

    // The two paths are joined as they are, with no separator put between them.
    const std::string package = files.GetExternalStoragePath() + files.GetObbPath(true);
    engine.Print("Obbpath1 = " + files.GetObbPath(true));
    engine.Print("Obbpath2 = " + package);
    files.AddFS(files.CreateZipFS(package));
}

} // namespace

void MountFileSystems(Core& engine) {
    FileService& files = engine.Host.Files;
    if (engine.Host.System.N3DS()) {
        files.AddFS(files.Create3DSFS("SDMC:", "/KORVANE"));
        files.AddFS(files.Create3DSFS("Debug:", "/KORVANE"));
    }
    if (engine.Host.System.GetPlatform() == Platform::Android)
        MountAndroidStorage(engine);
}

void OpenLogs(Core& engine) {
    const HostServices& host = engine.Host;
    host.System.SetDebug(true);
    host.System.SetWarningLevel(0);
    if (host.System.Win32() || host.System.PS3()) {
        host.Console.TXTConsole("Console.txt");
        host.Console.RTFConsole("Console.rtf");
    }
}

void OpenDevices(Core& engine) {
    const HostServices& host = engine.Host;
    const Size pixels = engine.Options.ScreenSize.Pixels;
    host.Video.CreateWindow({.Title = "Korvane", .FullScreen = engine.Options.FullScreen, .Resolution = pixels});

    // Chosen before the folders are registered, because the shader folders depend on it, and both
    // come before `CreateVideo`.
    const VideoDriver driver = ChooseVideoDriver(engine);
    host.Settings.Var("VideoDriver", driver);
    SetShaderDirs(host.Video, driver);
    SetTextureDirs(host.Video);
    host.Video.CreateVideo({.Driver = driver, .Resolution = pixels});
    host.Audio.CreateAudio(0);
    host.Input.CreateInput(0);
}

void ApplySettings(Core& engine) {
    const HostServices& host = engine.Host;
    SettingsService& settings = host.Settings;
    const Size pixels = engine.Options.ScreenSize.Pixels;
    host.System.LoadOptions();
    // Has the form 1280x720. It is written ahead of `ConfigLoad`, so a saved `videomode` can still
    // replace it.
    settings.Var("videomode", ToText(pixels.Width) + 'x' + ToText(pixels.Height));
    SetVirtualRT(settings, host.Video.GetResolution());
    host.Texts.SetLanguage("English");

    engine.Components.Run("InputDevices/Input");
    engine.Components.Run("Gamesettings");
    // Runs after the two components, so that saved values overwrite the defaults and not the other
    // way round.
    settings.ConfigLoad(ConfigFileName);

    // From here on, values are written again because the loaded file may have replaced them. The
    // driver, for instance, may have been saved in a run with other options.
    SetVirtualRT(settings, host.Video.GetResolution());
    settings.Var("VideoDriver", ChooseVideoDriver(engine));
    WriteSettings(settings, ForcedSettings);
    settings.Var("InputDevice0", ChooseInputDevice(host.System));
    WriteSettings(settings, LaterForcedSettings);
}

} // namespace Korvane
