#pragma once

#include "Desktop/World/Scene/Lens.h"
#include "Desktop/World/Scene/Look.h"

namespace Korvane::Desktop {

// Blended effects. Each follows from the moment alone, so it slows, stops and is photographed with the race.

void AddDust(LitMesh& target, const Runtime::VehicleView& vehicle, const Runtime::WorldSnapshot& world,
             const Look& look);
void AddBoostFlame(LitMesh& target, const Runtime::VehicleView& vehicle, const Runtime::WorldSnapshot& world);
void AddPhotoFlash(LitMesh& target, const Runtime::EffectView& effect, const Runtime::WorldSnapshot& world);

} // namespace Korvane::Desktop
