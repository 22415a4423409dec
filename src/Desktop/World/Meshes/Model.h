#pragma once

#include "Desktop/World/Meshes/Mesh.h"
#include "Host/FileService.h"

#include <map>
#include <string>
#include <string_view>

namespace Korvane::Desktop {

using Paints = std::map<std::string, Color, std::less<>>;

struct ModelOptions {
    Detail Level = Detail::Near;
    int Skin = 0;
    Paints Colors; ///< They take the place of the file's own.
};

/// The named parts of a model file. See docs/picture.md.
class Model {
public:
    /// Throws `HostError`, naming file and line, when it is missing or malformed.
    Model(const FileSystem& files, std::string name, const ModelOptions& options);

    /// Throws `HostError` when there is no such part.
    const Mesh& operator[](std::string_view part) const;

private:
    std::string Name;
    std::map<std::string, Mesh, std::less<>> Parts;
};

} // namespace Korvane::Desktop
