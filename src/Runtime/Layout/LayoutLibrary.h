#pragma once

#include "Host/ConsoleService.h"
#include "Host/FileService.h"
#include "Runtime/Layout/LayoutAttributes.h"

#include <memory>

namespace Korvane::Runtime {

/// The layout files, each parsed when it is first asked for.
class LayoutLibrary {
public:
    explicit LayoutLibrary(const FileSystem& files) : Files(files) {}

    std::shared_ptr<const LayoutTemplate> Get(std::string_view name);
    /// Parses every known file again. One that is broken now is reported and stays as it was.
    void Reload(ConsoleService& console);

private:
    const FileSystem& Files;
    std::optional<Theme> Names;
    std::map<std::string, std::shared_ptr<const LayoutTemplate>, LessIgnoringCase> Layouts;
};

} // namespace Korvane::Runtime
