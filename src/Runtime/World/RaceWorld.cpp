/*
 * Holds the one scene that currently stands and makes the objects that scripts ask for: vehicles,
 * riders, drivers, recorders, garages and effects. Load replaces the scene, FinishStart adds a
 * referee where there is a track, and Step moves the scene, then the referee, then the camera.
 * GetSnapshot gathers what is to be drawn from the scene, the garages and the camera.
 */
#include "Runtime/World/RaceWorld.h"

#include "Host/HostError.h"
#include "Runtime/World/Entities/GhostVehicle.h"
#include "Runtime/World/Entities/RiddenVehicle.h"
#include "Runtime/World/Entities/WorldBox.h"
#include "Runtime/World/Entities/WorldDriver.h"
#include "Runtime/World/Entities/WorldGarage.h"
#include "Runtime/World/Entities/WorldRecorder.h"
#include "Runtime/World/Entities/WorldRider.h"
#include "Runtime/World/Referee.h"
#include "Runtime/World/Scene.h"

namespace Korvane::Runtime {
namespace {

constexpr double HighestTimeScale = 10;
constexpr double LowestGravity = 20;
constexpr double HighestGravity = 2000;

} // namespace

RaceWorld::RaceWorld(WorldServices services) : Services(std::move(services)) {
    // An empty stage stands from the start, so Current is never null and the other methods need
    // not check it.
    Stand({});
}

RaceWorld::~RaceWorld() = default;

void RaceWorld::Load(std::string_view sceneName) {
    // The stage is loaded in full before Stand is entered, so a load that throws leaves the old
    // scene as it was.
    Stand(LoadStage(Services.Files, sceneName));
}

void RaceWorld::Stand(Stage stage) {
    // The referee was made with the old scene's track and the garages belong to its slots, so both
    // go before the scene is replaced. VehiclesMade is not reset, so numbers are not used again in
    // the next scene.
    Judge.reset();
    Garages.clear();
    Current = std::make_unique<Scene>(std::move(stage));
    Camera.Reset(Current->Setting);
    TimeScale = 1;
}

void RaceWorld::Step() {
    // Gravity is read from the settings for each step, so a script's change works from the next
    // one.
    Current->Step(GetGravity());
    // The referee needs someone to report to: until Events is set it does not step.
    if (Judge && Events)
        Judge->Step(*Events);
    Camera.Step();
}

float RaceWorld::GetGravity() const {
    // "physicsstep" is the pace at which things fall, so it counts twice in an acceleration.
    const double pace = Services.Settings.GetNumber("physicsstep").value_or(0.7);
    // The defaults give 500 * 0.7 * 0.7 = 245, which is UsualGravity. The sign is turned because
    // the setting is negative for a downward pull; a positive one ends at the lower bound of 20,
    // so things still fall.
    const double gravity = -Services.Settings.GetNumber("WorldGravity").value_or(-500) * pace * pace;
    return static_cast<float>(std::clamp(gravity, LowestGravity, HighestGravity));
}

std::shared_ptr<const Track> RaceWorld::GetTrack() const {
    return Current->Setting.Circuit;
}

WorldSnapshot RaceWorld::GetSnapshot(float blend) const {
    WorldSnapshot snapshot{.Bare = Current->Setting.Views.empty(), .Camera = Camera.GetView(blend)};
    Current->Show(snapshot, blend);
    // The map does not keep garages alive. One that its script has let go stays in the map but is
    // passed over here.
    for (const auto& [slot, handle] : Garages)
        if (const auto garage = handle.lock())
            garage->Show(snapshot);
    // Comes after the calls to Show, since it can mark only vehicles that are already in the
    // snapshot.
    for (VehicleView& vehicle : snapshot.Vehicles)
        vehicle.Followed = Camera.GetSubject() && Camera.GetSubject()->Identity.ID == vehicle.ID;
    return snapshot;
}

EntityScene& RaceWorld::GetEntityScene() {
    return *Current;
}

VehicleIdentity RaceWorld::Identify(VehicleDefinition definition, int skin) {
    // Garages draw from the same counter, so no vehicle shares its number with one of them.
    return {++VehiclesMade, std::make_shared<VehicleDefinition>(std::move(definition)), skin};
}

VehicleRef RaceWorld::ScriptCar(std::string_view vehicleID, int skin, std::string_view tuning) {
    auto vehicle =
        std::make_shared<RiddenVehicle>(Identify(LoadVehicleDefinition(Services.Files, vehicleID, tuning), skin));
    // The first vehicle made gets the camera, and later ones leave it there. A ReplayCar never
    // takes it by itself.
    if (!Camera.GetSubject())
        Camera.SetSubject(vehicle);
    return vehicle;
}

VehicleRef RaceWorld::ReplayCar(std::string_view vehicleID, int skin) {
    return std::make_shared<GhostVehicle>(Identify(LoadVehicleDefinition(Services.Files, vehicleID), skin), Services);
}

RiderFigureRef RaceWorld::CreateCharacter(const VehicleRef& vehicle, std::string_view modelPath, int skin) {
    return std::make_shared<WorldRider>(vehicle, FindRiderModel(modelPath), skin, Services.Settings);
}

DriverRef RaceWorld::HumanDriver(const VehicleRef& vehicle, int) {
    return std::make_shared<WorldDriver>(vehicle, DriverSeat{.Autopilot = false, .PressAction = Services.PressAction});
}

DriverRef RaceWorld::SmartRaceDriver(const VehicleRef& vehicle) {
    return std::make_shared<WorldDriver>(vehicle, DriverSeat{.Autopilot = true});
}

RecorderRef RaceWorld::EntityRecorder(const VehicleRef& vehicle) {
    return std::make_shared<WorldRecorder>(ToWorldVehicle(vehicle), Services);
}

MeshRef RaceWorld::CreateAdvancedMesh(std::string_view fileName) {
    return std::make_shared<WorldMesh>(fileName);
}

EffectRef RaceWorld::CreateEffectSystem(std::string_view fileName, bool running) {
    return std::make_shared<WorldEffect>(fileName, running);
}

DetectionBoxRef RaceWorld::BoxGeometry() {
    return std::make_shared<WorldBox>();
}

// The slot must be among the scene's placements. The caller owns the garage, and asking for the
// same slot again puts the new garage in place of the old one in the map.
GarageRef RaceWorld::Garage(std::string_view slot) {
    const auto matrix = GetScriptMatrix(slot);
    if (!matrix)
        throw HostError("The scene has no garage slot " + std::string(slot));
    auto garage = std::make_shared<WorldGarage>(*matrix, ++VehiclesMade, Services);
    Garages[std::string(slot)] = garage;
    return garage;
}

VehicleRef RaceWorld::GetCar(int index) const {
    const auto& vehicles = Current->GetVehicles();
    // Any index outside the list, negative ones included, gives null.
    return index >= 0 && index < std::ssize(vehicles) ? vehicles[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<Matrix34> RaceWorld::GetScriptMatrix(std::string_view placement) const {
    const auto found = Current->Setting.Placements.find(placement);
    return found == Current->Setting.Placements.end() ? std::nullopt : std::optional(found->second);
}

void RaceWorld::TriggerTarget(std::string_view trigger) {
    // In a scene without a track this name is looked up like any other, and a name without a view
    // does nothing.
    if (EqualIgnoringCase(trigger, "SkipIntro") && GetTrack())
        return Camera.Chase(0);
    const auto found = Current->Setting.Views.find(trigger);
    if (found == Current->Setting.Views.end())
        return;
    // The garage is looked up each time the view is asked for, so one that is made or let go after
    // the cut still counts; without a garage, or a view from it, the stage's own view serves. The
    // captured iterator points into the current scene's views, so this function must not be called
    // once that scene is gone.
    Camera.CutTo([this, found] {
        const auto slot = Garages.find(found->first);
        const auto garage = slot == Garages.end() ? nullptr : slot->second.lock();
        return (garage ? garage->GetView(Current->GetTime()) : std::nullopt).value_or(found->second);
    });
}

void RaceWorld::FinishStart() {
    // A second call keeps the referee, and with it the race so far.
    if (GetTrack() && !Judge)
        Judge = std::make_unique<Referee>(*GetTrack());
}

RidingAdvice RaceWorld::GetRidingAdvice(const VehicleRef& vehicle) const {
    // Gives null for a ghost as well as for no vehicle, and the advice is then neutral: no
    // steering, brake or boost.
    const auto* ridden = dynamic_cast<const RiddenVehicle*>(vehicle.get());
    const Controls plan = ridden ? ridden->Plan() : Controls{};
    return {plan.Steer, plan.Brake > 0, plan.Boost};
}

void RaceWorld::SetCamIndex(int index) {
    Camera.Chase(index);
    if (Events)
        Events->HUD_CameraChanged(index);
}

void RaceWorld::SetCameraCar(const VehicleRef& vehicle) {
    Camera.SetSubject(ToWorldVehicle(vehicle));
}

void RaceWorld::SetGameTimeScalar(double scale) {
    // 25 becomes 10, while zero, negative values and NaN, which fails the comparison, all become
    // 0.
    TimeScale = scale > 0 ? std::min(scale, HighestTimeScale) : 0;
}

} // namespace Korvane::Runtime
