#pragma once

#include "Logic/Game/Car.h"

namespace Korvane {

/// "Player01" gives "Characters\Player01".
inline std::string GetModelPath(std::string_view model) {
    return "Characters\\" + std::string(model);
}

/// A rider of the catalogue: a model in one of its skins.
struct Character {
    explicit Character(std::string_view model, int skinCount = 1, int skinIndex = 1, bool available = false)
        : Name(GetModelPath(model)), Title(std::string(model) + "_name"),
          Description(std::string(model) + "_description"), SkinIndex(skinIndex), SkinCount(skinCount),
          Available(available) {}

    /// The model's path, which is also the folder of its animations.
    std::string Name;
    std::string Title;       ///< A translation key.
    std::string Description; ///< A translation key.
    TextureRef Image;
    int SkinIndex;
    int SkinCount;
    bool Available;
    int PlayCount = 0;
    Korvane::Car* Car = nullptr;
    int Skin = 0;
};

} // namespace Korvane
