#pragma once

#include "Host/Color.h"
#include "Host/FileService.h"
#include "Host/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Runtime {

enum class VehicleKind { Bike, Quad };

struct Paint {
    std::string Name;
    Color Body;
    Color Trim;
};

/// Sizes in the vehicle's own frame: the origin is on the ground between the wheels, X is right and the front is -Z.
struct VehicleShape {
    float Length = 0;
    float Width = 0;
    float Wheelbase = 0;
    float WheelTrack = 0; ///< Between the left and the right wheels; 0 on a bike.
    float WheelRadius = 0;
    float WheelWidth = 0;
    Vector Seat;
    Vector Grip;    ///< The right one; the left mirrors it.
    Vector FootPeg; ///< Likewise.
};

/// Speeds are in units a second.
struct VehicleTuning {
    float TopSpeed = 0;
    float Acceleration = 0; ///< From a standstill.
    float TurnRate = 0;     ///< Radians a second at full lock.
    float Grip = 0;         ///< How quickly a slide dies away, per second.
    float Suspension = 0;   ///< From 0 to 1: how much of a hard landing or of rough ground it swallows.
    float Mass = 0;
};

struct VehicleDefinition {
    std::string ID;
    VehicleKind Kind = VehicleKind::Bike;
    VehicleShape Shape;
    VehicleTuning Tuning;
    std::vector<Paint> Paints; ///< Never empty.

    /// Any skin index will do: it is taken round the paints.
    const Paint& GetPaint(int skin) const { return Paints[static_cast<std::size_t>(skin) % Paints.size()]; }
};

/// Reads "Vehicles/ID/TUNING". Throws `HostError` when it is missing or malformed.
VehicleDefinition LoadVehicleDefinition(const FileSystem& files, std::string_view id,
                                        std::string_view tuning = "pc.xml");

} // namespace Korvane::Runtime
