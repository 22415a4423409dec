/*
 * Puts a recorder in front of ten of a machine's services, so that a test can see which calls were
 * made and in what order. The recorders derive from Recorder, which keeps the real service and
 * writes a line of text into one list shared by all of them. GetServices hands out these recorders
 * together with the machine's own world, network, Steam and NAND services. The system recorder
 * also limits the number of frames, which ends a main loop that runs on DoFrame.
 */
#include "Support/RecordingHost.h"

namespace Korvane::Testing {
namespace {

// The overloads here hide Korvane::ToText in this namespace. An unqualified call with an int would
// turn it into a bool, and 3 would be noted as "true"; numbers therefore go through the qualified
// name.
std::string ToText(bool value) {
    return value ? "true" : "false";
}

// A width of 800 and a height of 600 give "800x600".
std::string ToText(Size size) {
    return Korvane::ToText(size.Width) + 'x' + Korvane::ToText(size.Height);
}

/// Forwards every call to the real service; those that a host could act on are noted first.
template <class Service>
class Recorder : public Service {
protected:
    // The service and the list are kept by reference and must outlive the recorder; the name is
    // copied.
    Recorder(Service& real, std::vector<std::string>& calls, std::string_view name)
        : Real(real), Calls(calls), Name(name) {}

    // Files noting Rename with "a" and "b" gives "Files.Rename a b". Nothing is quoted: an
    // argument with a space looks like two, and an empty one leaves a space at the end. As this
    // method is not const, the const queries of the services are forwarded without an entry.
    void Note(std::string_view operation, std::initializer_list<std::string> arguments = {}) {
        std::string call = Name + '.' + std::string(operation);
        for (const std::string& argument : arguments)
            call.append(" ").append(argument);
        // The recorders note a call before they forward it, so it is in the list even if the real
        // service throws, and it stands before any calls that it leads to.
        Calls.push_back(std::move(call));
    }

    Service& Real;

private:
    std::vector<std::string>& Calls;
    const std::string Name;
};

class SystemRecorder final : public Recorder<SystemService> {
public:
    // `frames` is the number of DoFrame calls that may reach the real service.
    SystemRecorder(SystemService& real, std::vector<std::string>& calls, int frames)
        : Recorder(real, calls, "System"), FramesLeft(frames) {}

    Platform GetPlatform() const override { return Real.GetPlatform(); }
    bool IsSlowDevice() const override { return Real.IsSlowDevice(); }
    std::string GetSystemLanguage() const override { return Real.GetSystemLanguage(); }
    std::size_t GetKilobytesInUse() const override { return Real.GetKilobytesInUse(); }
    bool DoFrame() override {
        Note("DoFrame");
        // With 2 frames, the first two calls see 2 and 1 and go on to the real service; the third
        // sees 0 and returns false without reaching it. The list then holds three DoFrame entries.
        // A false from the real service is passed on too, so a loop can end sooner.
        return FramesLeft-- > 0 && Real.DoFrame();
    }
    // Leaving the program and opening a website are passed on without an entry.
    void Exit() override { Real.Exit(); }
    void OpenWebsite(std::string_view address) override { Real.OpenWebsite(address); }
    void ScrapClose() override { Real.ScrapClose(); }

    void SetDebug(bool enabled) override {
        Note("SetDebug", {ToText(enabled)});
        Real.SetDebug(enabled);
    }
    void SetWarningLevel(int level) override {
        Note("SetWarningLevel", {Korvane::ToText(level)});
        Real.SetWarningLevel(level);
    }
    void LoadOptions() override {
        Note("LoadOptions");
        Real.LoadOptions();
    }
    void CreateEngine() override {
        Note("CreateEngine");
        Real.CreateEngine();
    }
    void CreateFileCache() override {
        Note("CreateFileCache");
        Real.CreateFileCache();
    }
    void ActivateResourceBarrier() override {
        Note("ActivateResourceBarrier");
        Real.ActivateResourceBarrier();
    }
    void LoadHomeMenu() override {
        Note("LoadHomeMenu");
        Real.LoadHomeMenu();
    }
    void LoadRacingHudFunctions() override {
        Note("LoadRacingHudFunctions");
        Real.LoadRacingHudFunctions();
    }

private:
    int FramesLeft;
};

class ConsoleRecorder final : public Recorder<ConsoleService> {
public:
    ConsoleRecorder(ConsoleService& real, std::vector<std::string>& calls) : Recorder(real, calls, "Console") {}

    // Printed lines and warnings leave no entry, so the list does not change with the wording of
    // messages. A message box does, with its text before its caption.
    void Print(std::string_view text) override { Real.Print(text); }
    void Warn(std::string_view text) override { Real.Warn(text); }
    void MessageBox(std::string_view text, std::string_view caption) override {
        Note("MessageBox", {std::string(text), std::string(caption)});
        Real.MessageBox(text, caption);
    }
    void StackTrace() override { Real.StackTrace(); }
    void TXTConsole(std::string_view fileName) override {
        Note("TXTConsole", {std::string(fileName)});
        Real.TXTConsole(fileName);
    }
    void RTFConsole(std::string_view fileName) override {
        Note("RTFConsole", {std::string(fileName)});
        Real.RTFConsole(fileName);
    }
    // The command line itself is not noted.
    void ExecuteCommand(std::string_view line) override { Real.ExecuteCommand(line); }
};

class SettingsRecorder final : public Recorder<SettingsService> {
public:
    SettingsRecorder(SettingsService& real, std::vector<std::string>& calls) : Recorder(real, calls, "Settings") {}

    using SettingsService::Var;
    // Overriding one Var would hide the base's other overloads, which is why they are brought in
    // above. The name is noted in lower case, so "WorldGravity" and "worldgravity" give the same
    // entry, while the real service gets it as it was written.
    void Var(std::string_view name, std::string_view value) override {
        Note("Var", {ToLower(name), std::string(value)});
        Real.Var(name, value);
    }
    std::string GetVar(std::string_view name) const override { return Real.GetVar(name); }
    void ConfigLoad(std::string_view fileName) override {
        Note("ConfigLoad", {std::string(fileName)});
        Real.ConfigLoad(fileName);
    }
    bool ConfigSave() override {
        // Noted before the outcome is known: the entry shows that a save was asked for, not that
        // it succeeded. The same goes for Rename and CreateFile.
        Note("ConfigSave");
        return Real.ConfigSave();
    }
};

class FilesRecorder final : public Recorder<FileService> {
public:
    FilesRecorder(FileService& real, std::vector<std::string>& calls) : Recorder(real, calls, "Files") {}

    std::unique_ptr<File> CreateFile(std::string_view name, FileMode mode) override {
        // Any mode other than Read is noted as "write". The file returned is the real service's
        // own, so what is later read from it or written to it leaves no entry.
        Note("CreateFile", {std::string(name), mode == FileMode::Read ? "read" : "write"});
        return Real.CreateFile(name, mode);
    }
    bool Exists(std::string_view name) const override { return Real.Exists(name); }
    bool Rename(std::string_view name, std::string_view newName) override {
        Note("Rename", {std::string(name), std::string(newName)});
        return Real.Rename(name, newName);
    }
    // Not const, yet forwarded without an entry, like the other lookups.
    std::optional<std::string> GetRandomFile(std::string_view wildcard) override {
        return Real.GetRandomFile(wildcard);
    }
    void MonitorFileChanges(FolderMonitor monitor) override {
        // The note must come before the move, which may leave the monitor's strings empty.
        Note("MonitorFileChanges", {monitor.Folder, ToText(monitor.Recursive), monitor.Pattern});
        Real.MonitorFileChanges(std::move(monitor));
    }
    void AddFS(std::unique_ptr<FileSystem> fileSystem) override {
        // A file system has no name to note, so the entry is the bare operation. Ownership goes on
        // to the real service.
        Note("AddFS");
        Real.AddFS(std::move(fileSystem));
    }
    std::unique_ptr<FileSystem> CreateNativeFS(std::string_view path) override {
        // The path is noted as it was passed in, and the file system made by the real service is
        // returned unwrapped: reads through it do not appear in the list.
        Note("CreateNativeFS", {std::string(path)});
        return Real.CreateNativeFS(path);
    }
    std::unique_ptr<FileSystem> Create3DSFS(std::string_view device, std::string_view path) override {
        Note("Create3DSFS", {std::string(device), std::string(path)});
        return Real.Create3DSFS(device, path);
    }
    std::unique_ptr<FileSystem> CreateZipFS(std::string_view path) override {
        Note("CreateZipFS", {std::string(path)});
        return Real.CreateZipFS(path);
    }
    std::string GetInternalStoragePath() const override { return Real.GetInternalStoragePath(); }
    std::string GetExternalStoragePath() const override { return Real.GetExternalStoragePath(); }
    std::string GetObbPath(bool mainPackage) const override { return Real.GetObbPath(mainPackage); }
};

class InputRecorder final : public Recorder<InputService> {
public:
    InputRecorder(InputService& real, std::vector<std::string>& calls) : Recorder(real, calls, "Input") {}

    void CreateInput(int driver) override {
        // Qualified, since the bool overload above would note a driver of 2 as "true".
        Note("CreateInput", {Korvane::ToText(driver)});
        Real.CreateInput(driver);
    }
    KeyCode GetKeyCode(std::string_view name) const override { return Real.GetKeyCode(name); }
    bool KeyPressed(KeyCode key) const override { return Real.KeyPressed(key); }
    bool KeyDown(KeyCode key) const override { return Real.KeyDown(key); }
    bool KeyUp(KeyCode key) const override { return Real.KeyUp(key); }
    float KeyPressure(KeyCode key) const override { return Real.KeyPressure(key); }
    // The callback is handed to the real service, which calls it directly. The handle is the real
    // service's too, so DelKeyListener can pass it back unchanged.
    KeyListenerHandle AddKeyListener(KeyCode key, KeyEvent event, std::function<void()> callback) override {
        return Real.AddKeyListener(key, event, std::move(callback));
    }
    void DelKeyListener(KeyListenerHandle handle) override { Real.DelKeyListener(handle); }
    void DisableKeyListeners() override { Real.DisableKeyListeners(); }
    void EnableKeyListeners() override { Real.EnableKeyListeners(); }
    void SetScreenButton(std::string_view keyName, Rect area) override { Real.SetScreenButton(keyName, area); }
    Point MousePos() const override { return Real.MousePos(); }
    bool MouseKeyPressed() const override { return Real.MouseKeyPressed(); }
};

class LayoutsRecorder final : public Recorder<LayoutService> {
public:
    LayoutsRecorder(LayoutService& real, std::vector<std::string>& calls) : Recorder(real, calls, "Layouts") {}

    void CreateMenu(std::string_view name, bool usePointer) override {
        // A menu "Main" with a pointer is noted as "Layouts.CreateMenu Main true".
        Note("CreateMenu", {std::string(name), ToText(usePointer)});
        Real.CreateMenu(name, usePointer);
    }
    ItemRef PushMenu(std::string_view name) override {
        Note("PushMenu", {std::string(name)});
        return Real.PushMenu(name);
    }
    // Popping leaves no entry although pushing and clearing do, so the depth of the menu stack
    // cannot be worked out from the list.
    void PopMenu(std::string_view name) override { Real.PopMenu(name); }
    void ClearMenuStack() override {
        Note("ClearMenuStack");
        Real.ClearMenuStack();
    }
    // Huds are passed on without an entry, unlike the console below.
    OverlayRef CreateHud(std::string_view file, bool lasting) override { return Real.CreateHud(file, lasting); }
    OverlayRef CreateConsole(std::string_view file) override {
        Note("CreateConsole", {std::string(file)});
        return Real.CreateConsole(file);
    }
    ItemRef MenuItem(std::string_view templateFile) override { return Real.MenuItem(templateFile); }
    void MenuRefresh() override { Real.MenuRefresh(); }
};

class TextsRecorder final : public Recorder<TextService> {
public:
    TextsRecorder(TextService& real, std::vector<std::string>& calls) : Recorder(real, calls, "Texts") {}

    void SetLanguage(std::string_view language) override {
        Note("SetLanguage", {std::string(language)});
        Real.SetLanguage(language);
    }
    // Lookups of text are not noted; a change of language or a load of fonts is.
    std::string Translate(std::string_view key) const override { return Real.Translate(key); }
    void LoadFonts(std::string_view fileName) override {
        Note("LoadFonts", {std::string(fileName)});
        Real.LoadFonts(fileName);
    }
};

class VideoRecorder final : public Recorder<VideoService> {
public:
    VideoRecorder(VideoService& real, std::vector<std::string>& calls) : Recorder(real, calls, "Video") {}

    void CreateWindow(const WindowOptions& options) override {
        // The order is title, full screen, resolution, resizable, for example "Video.CreateWindow
        // Game false 800x600 true". A title of several words spreads over several places.
        Note("CreateWindow",
             {options.Title, ToText(options.FullScreen), ToText(options.Resolution), ToText(options.Resizable)});
        Real.CreateWindow(options);
    }
    void CreateVideo(const VideoDeviceOptions& options) override {
        // The driver is a number and needs the qualified name; the resolution and the flag use the
        // overloads above.
        Note("CreateVideo",
             {Korvane::ToText(options.Driver), ToText(options.Resolution), ToText(options.VerticalSync)});
        Real.CreateVideo(options);
    }
    Size GetResolution() const override { return Real.GetResolution(); }
    std::vector<std::string> GetVideoModes() const override { return Real.GetVideoModes(); }
    void AddShaderDir(std::string_view folder) override {
        Note("AddShaderDir", {std::string(folder)});
        Real.AddShaderDir(folder);
    }
    void AddTexDir(std::string_view folder) override {
        Note("AddTexDir", {std::string(folder)});
        Real.AddTexDir(folder);
    }
    // Textures, shader variables and lines are passed on without entries, as is the render
    // callback, so drawing does not fill the list.
    TextureRef Texture(std::string_view name) override { return Real.Texture(name); }
    void SetShaderVar(std::string_view name, ShaderValue value) override { Real.SetShaderVar(name, value); }
    void SetGameRenderCallback(std::function<void()> callback) override {
        Real.SetGameRenderCallback(std::move(callback));
    }
    void DrawLine(Vector start, Vector end, Color color) override { Real.DrawLine(start, end, color); }
};

class AudioRecorder final : public Recorder<AudioService> {
public:
    AudioRecorder(AudioService& real, std::vector<std::string>& calls) : Recorder(real, calls, "Audio") {}

    void CreateAudio(int driver) override {
        Note("CreateAudio", {Korvane::ToText(driver)});
        Real.CreateAudio(driver);
    }
    // The groups are the real service's own objects, so changes made to them are not seen here.
    SoundGroup& GetFXGroup() override { return Real.GetFXGroup(); }
    SoundGroup& GetMusicGroup() override { return Real.GetMusicGroup(); }
    // The `loaded` callback is moved on to the real service and leaves no entry.
    void CreateSound(std::string_view fileName, bool spatial, std::function<void(const SoundRef&)> loaded) override {
        Real.CreateSound(fileName, spatial, std::move(loaded));
    }
};

class ScenesRecorder final : public Recorder<SceneService> {
public:
    ScenesRecorder(SceneService& real, std::vector<std::string>& calls) : Recorder(real, calls, "Scenes") {}

    void LoadScript(std::string_view sceneName) override {
        Note("LoadScript", {std::string(sceneName)});
        Real.LoadScript(sceneName);
    }
    void ReloadScript() override {
        // Noted without a name; the scene is the one from an earlier LoadScript.
        Note("ReloadScript");
        Real.ReloadScript();
    }
    std::string GetScriptName() const override { return Real.GetScriptName(); }
};

} // namespace

struct RecordingHost::Services {
    // The machine itself is the system service, while the other nine are its members. All ten
    // recorders get the same list.
    Services(Runtime::Machine& machine, std::vector<std::string>& calls, int frames)
        : System(machine, calls, frames), Console(machine.Console, calls), Settings(machine.Settings, calls),
          Files(machine.Files, calls), Input(machine.Input, calls), Layouts(machine.Layouts, calls),
          Texts(machine.Texts, calls), Video(machine.Video, calls), Audio(machine.Audio, calls),
          Scenes(machine.Scenes, calls) {}

    SystemRecorder System;
    ConsoleRecorder Console;
    SettingsRecorder Settings;
    FilesRecorder Files;
    InputRecorder Input;
    LayoutsRecorder Layouts;
    TextsRecorder Texts;
    VideoRecorder Video;
    AudioRecorder Audio;
    ScenesRecorder Scenes;
};

// The recorders refer to the machine's services and to this host's Calls, so the machine and the
// host must both outlive any use of the services handed out.
RecordingHost::RecordingHost(Runtime::Machine& machine, int frames)
    : Recorders(std::make_unique<Services>(machine, Calls, frames)), Machine(machine) {}

// Defined here, where Services is complete, because the unique_ptr needs the full type to delete
// it.
RecordingHost::~RecordingHost() = default;

// Repeated calls hand out the same recorders, so they share one list and one count of frames left.
HostServices RecordingHost::GetServices() {
    HostServices services = Machine.GetServices();
    // Designated initialisers must follow the order in which HostServices declares its members.
    // The last four come straight from the machine, so calls to them are not noted.
    return {.System = Recorders->System,
            .Console = Recorders->Console,
            .Settings = Recorders->Settings,
            .Files = Recorders->Files,
            .Input = Recorders->Input,
            .Layouts = Recorders->Layouts,
            .Texts = Recorders->Texts,
            .Video = Recorders->Video,
            .Audio = Recorders->Audio,
            .Scenes = Recorders->Scenes,
            .World = services.World,
            .Network = services.Network,
            .Steam = services.Steam,
            .NAND = services.NAND};
}

} // namespace Korvane::Testing
