/*
 * Holds one parked vehicle, an optional rider and an orbiting camera, and turns them into snapshot
 * entries and a camera view on request. The load methods replace stored state, which Show and
 * GetView read and leave as it is. Whether a vehicle is loaded decides the rider's pose: seated on
 * it, or standing in the slot.
 */
#include "Runtime/World/Entities/WorldGarage.h"

#include "Runtime/World/Geometry.h"

namespace Korvane::Runtime {
namespace {

constexpr Vector PointOfInterest{0, 7, 0};
constexpr float FieldOfView = 45 * Degree;

} // namespace

WorldGarage::WorldGarage(const Matrix34& slot, int vehicleID, WorldServices services)
    : Services(std::move(services)), Slot(slot), Parked{.ID = vehicleID} {}

void WorldGarage::LoadCar(std::string_view vehicleID, int skin) {
    // The definition is loaded before anything is replaced, so a load that throws leaves the old
    // vehicle and its skin in place.
    Parked.Definition = std::make_shared<VehicleDefinition>(LoadVehicleDefinition(Services.Files, vehicleID));
    Parked.Skin = skin;
}

void WorldGarage::LoadCharacter(std::string_view modelPath, int skin) {
    Rider = {.Model = FindRiderModel(modelPath), .Skin = skin};
}

void WorldGarage::SetCamSettings(float aim, float distance, float pitch, float yaw) {
    Camera = {aim, distance, pitch, yaw};
}

std::vector<std::string> WorldGarage::GetCarSkins(std::string_view vehicleID) const {
    std::vector<std::string> names;
    for (const Paint& paint : LoadVehicleDefinition(Services.Files, vehicleID).Paints)
        names.push_back(paint.Name);
    return names;
}

void WorldGarage::Show(WorldSnapshot& snapshot) const {
    const VehicleLook look{.Matrix = Slot};
    if (Parked.Definition)
        snapshot.Vehicles.push_back(Parked.Show(look));
    if (!Rider)
        return;
    Skeleton& pose = snapshot.Riders.emplace_back(*Rider).Pose;
    if (Parked.Definition)
        pose = PoseSeated(Parked.Definition->Shape, Parked.Definition->Shape.Seat, look, Playing, snapshot.Time);
    else
        pose = PoseStanding(Slot, Playing, snapshot.Time);
}

std::optional<CameraView> WorldGarage::GetView(double time) const {
    if (!Circling)
        return std::nullopt;
    // The angle comes from the time itself and not from a running sum, so skipped frames do not
    // matter. A setting of 10 at time 3 gives 30 degrees; without the setting the camera stays at
    // its yaw.
    const auto turned = static_cast<float>(Services.Settings.GetNumber("GarageCamRotateSpeed").value_or(0) * time);
    const Matrix34 boom = Slot.Translate(PointOfInterest)
                              .RotateLocal(VectorY, Camera.Yaw + turned * Degree)
                              .RotateLocal(VectorX, -Camera.Pitch);
    // Aim is applied last, about the eye's own X axis, so it tilts the view without moving the
    // eye.
    const Matrix34 eye = LookingAt(boom.TransformPoint(VectorZ * Camera.Distance), boom.Translation);
    return CameraView{eye.RotateLocal(VectorX, Camera.Aim), FieldOfView};
}

} // namespace Korvane::Runtime
