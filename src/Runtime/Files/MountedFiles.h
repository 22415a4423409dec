#pragma once

#include "Runtime/Files/FolderWatch.h"
#include "Runtime/Files/LayeredFileSystem.h"
#include "Runtime/Files/NativeFileSystem.h"

#include <list>
#include <random>
#include <span>

namespace Korvane::Runtime {

/// Reads from the save folder, then the data folders, then whatever the game mounts. Writes to the save folder.
class MountedFiles final : public FileService {
public:
    MountedFiles(const std::filesystem::path& saveFolder, std::span<const std::filesystem::path> dataFolders,
                 std::uint32_t seed);

    std::unique_ptr<File> CreateFile(std::string_view name, FileMode mode) override;
    bool Exists(std::string_view name) const override { return All.Exists(name); }
    bool Rename(std::string_view name, std::string_view newName) override { return Saves.Rename(name, newName); }
    std::optional<std::string> GetRandomFile(std::string_view wildcard) override;
    void MonitorFileChanges(FolderMonitor monitor) override;

    void AddFS(std::unique_ptr<FileSystem> fileSystem) override { All.Add(std::move(fileSystem)); }
    std::unique_ptr<FileSystem> CreateNativeFS(std::string_view path) override;
    std::unique_ptr<FileSystem> Create3DSFS(std::string_view device, std::string_view path) override;
    std::unique_ptr<FileSystem> CreateZipFS(std::string_view path) override;

    std::string GetInternalStoragePath() const override { return Saves.GetRoot(); }
    std::string GetExternalStoragePath() const override { return Saves.GetRoot(); }
    std::string GetObbPath(bool mainPackage) const override;

    /// Calls the monitors for the files that have changed.
    void PollMonitors();
    /// Creates the save folder and tries it out.
    bool CanSave();

    NativeFileSystem Saves;
    LayeredFileSystem All;

private:
    std::list<FolderWatch> Watches;
    std::minstd_rand Picks;
};

} // namespace Korvane::Runtime
