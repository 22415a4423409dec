#pragma once

#include "Host/FileService.h"

namespace Korvane::Runtime {

/// Several file systems seen as one. Of two files with one name, that of the layer added first counts.
class LayeredFileSystem final : public FileSystem {
public:
    void Add(std::unique_ptr<FileSystem> layer);

    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    /// In name order.
    std::vector<std::string> List(std::string_view folder) const override;
    std::optional<std::int64_t> Revision(std::string_view name) const override;

private:
    const FileSystem* FindLayer(std::string_view name) const;

    std::vector<std::unique_ptr<FileSystem>> Layers;
};

} // namespace Korvane::Runtime
