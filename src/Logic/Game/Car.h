#pragma once

#include "Host/Texture.h"
#include "Logic/Cars/CarDefinitions.h"

#include <string>
#include <vector>

namespace Korvane {

class CarClass;

struct Tuning {
    std::string Title;
    /// The vehicle's settings file.
    std::string Name;
};

/// A motorbike or a quad of the catalogue.
struct Car : CarStats {
    explicit Car(std::string_view name);

    Tuning& AddTuning(Tuning tuning);
    /// Null when there is no such tuning.
    const Tuning* GetTuning(int index) const;

    /// Vehicles are shown as models, so there is no picture to load.
    void LoadTexture() {}
    void UnloadTexture();

    /// The id, by which the host and the progress file know it.
    std::string Name;
    std::string Title;       ///< A translation key.
    std::string Description; ///< A translation key.
    TextureRef Image;
    TextureRef HudImage;
    std::vector<Tuning> Tunings;
    int DriveCount = 0;
    bool Available = false;
    Korvane::CarClass* CarClass = nullptr;
};

} // namespace Korvane
