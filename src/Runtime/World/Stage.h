#pragma once

#include "Host/Text.h"
#include "Runtime/World/WorldSnapshot.h"

#include <map>
#include <memory>
#include <string>

namespace Korvane::Runtime {

/// The place of one rider on the grid, and the lane that its ghost keeps to.
struct StartSlot {
    int Row;
    float Lane; ///< To the right of the racing line.
};

/// "Player 1" to "Player 8". The human starts at the back, and a small field fills the rows just ahead.
inline constexpr std::array<StartSlot, 8> StartSlots{
    {{3, 0}, {2, -15}, {2, 15}, {1, -30}, {1, 30}, {0, 0}, {0, -45}, {0, 45}}};

/// What never changes in a scene.
struct Stage {
    /// Null in a menu scene, whose ground is level at height 0.
    std::shared_ptr<const Track> Circuit;
    std::map<std::string, Matrix34, LessIgnoringCase> Placements;
    /// The fixed cameras, by the trigger that cuts to each.
    std::map<std::string, CameraView, LessIgnoringCase> Views;
    CameraView FirstView;

    float GroundHeight(Vector point) const { return Circuit ? Circuit->GroundHeight(point) : 0; }
};

std::string PlayerPlacement(int slot);
/// A track, or the menu scene "Scenes/NAME.xml". Throws `HostError` when it is missing or malformed.
Stage LoadStage(const FileSystem& files, std::string_view name);

} // namespace Korvane::Runtime
