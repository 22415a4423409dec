#pragma once

#include "Host/FileService.h"
#include "Host/Text.h"

#include <cstdint>
#include <filesystem>
#include <map>

struct zip;

namespace Korvane::Runtime {

/// The files of a zip package. A package that cannot be opened holds none.
class ZipFileSystem final : public FileSystem {
public:
    explicit ZipFileSystem(const std::filesystem::path& package);

    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    std::optional<std::int64_t> Revision(std::string_view name) const override;

private:
    std::optional<std::uint64_t> Find(std::string_view name) const;

    std::unique_ptr<zip, void (*)(zip*)> Archive;
    std::map<std::string, std::uint64_t, LessIgnoringCase> Entries;
};

} // namespace Korvane::Runtime
