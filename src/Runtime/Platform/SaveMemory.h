#pragma once

#include "Host/ConsoleService.h"
#include "Host/SaveMemoryService.h"
#include "Runtime/Files/NativeFileSystem.h"

namespace Korvane::Runtime {

/// Stands in for the Wii's save memory. The container is a file in the save folder, and no other file is touched.
class SaveMemory final : public SaveMemoryService {
public:
    /// A step that has a code here answers with it and does nothing.
    struct Answers {
        std::optional<FSError> Check;
        std::optional<FSError> Open;
        std::optional<FSError> Measure;
        std::optional<FSError> Create;
    };

    SaveMemory(NativeFileSystem& saves, ConsoleService& console) : Saves(saves), Console(console) {}

    FSError CheckFS(std::string_view name) override;
    FSError OpenFS(std::string_view name) override;
    FSError MemCheck(std::string_view name, std::size_t size) override;
    FSError CreateFS(std::string_view name, std::size_t size) override;
    void DeleteAllFiles() override;

    void Disable() override { Console.Print("Save memory disabled"); }
    void LockSystem() override { Console.Print("Locking system"); }
    void ExitToDatamanager() override { Console.Print("Exit to datamanager"); }

    Answers Forced;

private:
    NativeFileSystem& Saves;
    ConsoleService& Console;
    /// The one that the game last checked for.
    std::string Container;
};

} // namespace Korvane::Runtime
