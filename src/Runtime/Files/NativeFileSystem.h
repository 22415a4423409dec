#pragma once

#include "Host/FileService.h"

#include <filesystem>
#include <set>
#include <string>

namespace Korvane::Runtime {

/// A folder of the machine's own file system.
class NativeFileSystem final : public FileSystem {
public:
    explicit NativeFileSystem(std::filesystem::path root);

    /// Larger files are taken for damaged ones: none of the game's comes near it.
    static constexpr std::size_t LargestFile = std::size_t{64} << 20;

    bool Exists(std::string_view name) const override;
    /// None when there is no such file, and also when it cannot be read.
    std::optional<std::string> Read(std::string_view name) const override;
    /// None when there is no such file. Throws `UnreadableFile` when there is one that cannot be read, and from then
    /// on writes nothing over it: it may well be good, only out of reach for now.
    std::optional<std::string> ReadSaved(std::string_view name);
    std::vector<std::string> List(std::string_view folder) const override;
    std::optional<std::int64_t> Revision(std::string_view name) const override;

    /// Whatever happens meanwhile, the file afterwards holds all of its old contents or all of the new. The draft
    /// beside it is always a new file, so nothing that stood in its place is written through. False for a file that
    /// could not be read.
    bool Write(std::string_view name, std::string_view contents);
    /// A file that could not be read may be written again once it has been moved out of the way.
    bool Rename(std::string_view name, std::string_view newName);
    bool Remove(std::string_view name);

    /// The path of the file, spelt as on disk as far as it exists. None for a name that leaves the folder.
    std::optional<std::filesystem::path> Locate(std::string_view name) const;
    const std::filesystem::path& GetRoot() const { return Root; }

private:
    std::optional<std::string> ReadOrThrow(std::string_view name) const;
    /// Tells the files apart as names do, since the folder may not be listed when the file cannot be read.
    static std::string KeyOf(std::string_view name);

    std::filesystem::path Root;
    /// The files that are there but could not be read, by `KeyOf`.
    std::set<std::string, std::less<>> Kept;
};

} // namespace Korvane::Runtime
