#pragma once

#include "Host/FileService.h"

namespace Korvane::Testing {

/// Passes everything on to another file system, and counts the bytes read through it.
class CountingFileSystem final : public FileSystem {
public:
    explicit CountingFileSystem(const FileSystem& files) : Files(files) {}

    bool Exists(std::string_view name) const override { return Files.Exists(name); }
    std::optional<std::string> Read(std::string_view name) const override;
    std::vector<std::string> List(std::string_view folder) const override { return Files.List(folder); }
    std::optional<std::int64_t> Revision(std::string_view name) const override { return Files.Revision(name); }

    std::size_t BytesRead() const { return Count; }

private:
    const FileSystem& Files;
    mutable std::size_t Count = 0;
};

} // namespace Korvane::Testing
