/*
 * Loads one vehicle from its own folder, where the tuning argument is the name of the file to
 * read, extension included. The root gives the kind, child elements the shape and the tuning, and
 * repeated paint elements the colours. Numbers are read with permitted ranges, and the ID comes
 * from the caller, not from the file.
 */
#include "Runtime/World/VehicleDefinition.h"

#include "Runtime/World/DefinitionFile.h"

#include <array>

namespace Korvane::Runtime {
namespace {

// The index found here is cast to VehicleKind, so the two orders must agree.
constexpr std::array<std::string_view, 2> KindNames{"Bike", "Quad"};

VehicleShape ReadShape(const DefinitionFile& file) {
    constexpr NumberRange Size{1, 40};
    const auto body = file.Root().child("body");
    const auto wheels = file.Root().child("wheels");
    const auto rider = file.Root().child("rider");
    // Of these sizes only the wheel track has a fallback, 0, so a bike can leave it out.
    return {.Length = file.Number(body, "length", Size),
            .Width = file.Number(body, "width", Size),
            .Wheelbase = file.Number(wheels, "base", Size),
            .WheelTrack = file.Number(wheels, "track", Size, 0),
            .WheelRadius = file.Number(wheels, "radius", Size),
            .WheelWidth = file.Number(wheels, "width", Size),
            .Seat = file.Triple(rider, "seat"),
            .Grip = file.Triple(rider, "grip"),
            .FootPeg = file.Triple(rider, "peg")};
}

VehicleTuning ReadTuning(const DefinitionFile& file) {
    const auto tuning = file.Root().child("tuning");
    return {.TopSpeed = file.Number(tuning, "speed", {100, 600}),
            .Acceleration = file.Number(tuning, "acceleration", {50, 400}),
            .TurnRate = file.Number(tuning, "turn", {0.5F, 3}),
            .Grip = file.Number(tuning, "grip", {1, 20}),
            .Suspension = file.Number(tuning, "suspension", {0, 1}),
            .Mass = file.Number(tuning, "mass", {20, 500})};
}

} // namespace

VehicleDefinition LoadVehicleDefinition(const FileSystem& files, std::string_view id, std::string_view tuning) {
    const DefinitionFile file(files, "Vehicles/" + std::string(id) + "/" + std::string(tuning));
    VehicleDefinition vehicle{.ID = std::string(id),
                              .Kind = static_cast<VehicleKind>(file.Choice(file.Root(), "kind", KindNames)),
                              .Shape = ReadShape(file),
                              .Tuning = ReadTuning(file)};
    // Paints keep the file's order, which is what a skin index counts by. A paint without a name
    // attribute gets an empty name.
    for (const auto paint : file.Root().children("paint"))
        vehicle.Paints.push_back(
            {paint.attribute("name").value(), file.HexColor(paint, "body"), file.HexColor(paint, "trim")});
    // GetPaint takes the skin's remainder by the number of paints, so skin 5 of 3 paints picks
    // index 2, and an empty list would mean dividing by zero.
    if (vehicle.Paints.empty())
        file.Fail("a vehicle needs a paint");
    return vehicle;
}

} // namespace Korvane::Runtime
