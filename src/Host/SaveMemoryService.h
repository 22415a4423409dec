#pragma once

#include "Host/Interface.h"

#include <cstddef>
#include <string_view>

namespace Korvane {

enum class FSError {
    NO_ISSUES,
    AVAILABLE,
    NOT_AVAILABLE,
    FILE_CORRUPT,
    MEMORY_CORRUPT,
    NAND_DAMAGE,
    NO_ACCESS,
    BUSY,
    INSUFFICIENT_SPACE,
    INSUFFICIENT_INODES,
    UNKNOWN,
};

/// The Wii's save memory, in which a game has one container. Sizes are in bytes.
class SaveMemoryService : public Interface {
public:
    /// `AVAILABLE` when the container exists, `NOT_AVAILABLE` when it does not.
    virtual FSError CheckFS(std::string_view name) = 0;
    virtual FSError OpenFS(std::string_view name) = 0;
    /// Whether such a container could be made.
    virtual FSError MemCheck(std::string_view name, std::size_t size) = 0;
    virtual FSError CreateFS(std::string_view name, std::size_t size) = 0;
    /// Deletes the container.
    virtual void DeleteAllFiles() = 0;

    /// The player goes on without the save memory.
    virtual void Disable() = 0;
    /// The game has met a problem that it cannot get past.
    virtual void LockSystem() = 0;
    /// The player wants to make room.
    virtual void ExitToDatamanager() = 0;
};

} // namespace Korvane
