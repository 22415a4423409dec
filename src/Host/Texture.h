#pragma once

#include <memory>
#include <string>

namespace Korvane {

struct TextureFile {
    std::string Name;
};

/// A picture, which stays loaded while anything refers to it.
using TextureRef = std::shared_ptr<const TextureFile>;

} // namespace Korvane
