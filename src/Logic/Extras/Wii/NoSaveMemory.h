#pragma once

#include "Host/ConsoleService.h"
#include "Host/SaveMemoryService.h"

namespace Korvane {

/// Takes the place of the save memory on a host that has none, and lets every check pass.
class NoSaveMemory final : public SaveMemoryService {
public:
    explicit NoSaveMemory(ConsoleService& log) : Log(log) {}

    FSError CheckFS(std::string_view) override { return FSError::AVAILABLE; }
    FSError OpenFS(std::string_view) override { return FSError::NO_ISSUES; }
    FSError MemCheck(std::string_view, std::size_t) override { return FSError::NO_ISSUES; }
    FSError CreateFS(std::string_view, std::size_t) override { return FSError::NO_ISSUES; }
    void DeleteAllFiles() override {}
    void Disable() override {}
    void LockSystem() override { Log.Print("Locking system"); }
    void ExitToDatamanager() override { Log.Print("Exit to datamanager"); }

private:
    ConsoleService& Log;
};

} // namespace Korvane
