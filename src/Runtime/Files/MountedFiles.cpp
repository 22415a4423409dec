/*
 * Routes file requests between two views of the disk: Saves, the one folder that is written to,
 * and All, the layers that are searched. The save folder is also the first layer of All, so a
 * saved file hides a data file of the same name. Monitors become watches over All, which call back
 * only from PollMonitors.
 */
#include "Runtime/Files/MountedFiles.h"

#include "Runtime/Files/FieldFile.h"
#include "Runtime/Files/FileName.h"
#include "Runtime/Files/ZipFileSystem.h"

#include <unistd.h>

namespace Korvane::Runtime {

MountedFiles::MountedFiles(const std::filesystem::path& saveFolder, std::span<const std::filesystem::path> dataFolders,
                           std::uint32_t seed)
    : Saves(saveFolder), Picks(seed) {
    All.Add(std::make_unique<NativeFileSystem>(saveFolder));
    for (const auto& folder : dataFolders)
        All.Add(std::make_unique<NativeFileSystem>(folder));
}

std::unique_ptr<File> MountedFiles::CreateFile(std::string_view name, FileMode mode) {
    if (mode == FileMode::Read) {
        // Throws when a save is there but cannot be read, so a data file of the same name does not
        // quietly take its place.
        auto contents = Saves.ReadSaved(name);
        if (!contents)
            contents = All.Read(name);
        return contents ? std::make_unique<FieldFile>(std::move(*contents)) : nullptr;
    }
    // A bad name or a folder that cannot be written fails here already, not first when the file is
    // closed.
    if (!CleanFileName(name) || !CanSave())
        return nullptr;
    // The name is copied because the view may be gone by the time the file is closed. The captured
    // this is a plain pointer, so this object must outlive the files it opens for writing.
    return std::make_unique<FieldFile>(
        [this, name = std::string(name)](std::string_view contents) { return Saves.Write(name, contents); });
}

std::optional<std::string> MountedFiles::GetRandomFile(std::string_view wildcard) {
    const auto clean = CleanFileName(wildcard);
    if (!clean || clean->find('*') == clean->npos)
        return All.Exists(wildcard) ? clean : std::nullopt;

    // "Maps/Day*.txt" gives "Maps/". Without a slash rfind returns npos, and npos + 1 is 0, so the
    // folder is empty.
    const std::string folder = clean->substr(0, clean->rfind('/') + 1);
    std::vector<std::string> names = All.List(folder);
    // Listed names are relative to the folder, so it is put back in front before they are matched.
    std::erase_if(names, [&](const std::string& name) { return !MatchesWildcard(folder + name, *clean); });
    if (names.empty())
        return std::nullopt;
    return folder + names[Picks() % names.size()];
}

void MountedFiles::MonitorFileChanges(FolderMonitor monitor) {
    // Watches is a list, so a callback may add a monitor while PollMonitors is walking through it.
    Watches.emplace_back(All, std::move(monitor));
}

void MountedFiles::PollMonitors() {
    for (FolderWatch& watch : Watches)
        watch.Poll();
}

bool MountedFiles::CanSave() {
    std::error_code error;
    // The error is what counts: the return value is false for a folder that already exists as
    // well.
    std::filesystem::create_directories(Saves.GetRoot(), error);
    return !error && access(Saves.GetRoot().c_str(), W_OK) == 0;
}

std::unique_ptr<FileSystem> MountedFiles::CreateNativeFS(std::string_view path) {
    return std::make_unique<NativeFileSystem>(path);
}

std::unique_ptr<FileSystem> MountedFiles::Create3DSFS(std::string_view device, std::string_view path) {
    // A folder among the saves stands in for the device: "SDMC:" and "/KORVANE" give "SDMC/KORVANE".
    const auto folder = Saves.Locate(std::string(device.substr(0, device.find(':'))).append(path));
    // A layered file system without layers has no files, so the caller gets an empty one instead
    // of null.
    if (!folder)
        return std::make_unique<LayeredFileSystem>();
    return std::make_unique<NativeFileSystem>(*folder);
}

std::unique_ptr<FileSystem> MountedFiles::CreateZipFS(std::string_view path) {
    return std::make_unique<ZipFileSystem>(path);
}

std::string MountedFiles::GetObbPath(bool mainPackage) const {
    return mainPackage ? "/obb/main.obb" : "/obb/patch.obb";
}

} // namespace Korvane::Runtime
