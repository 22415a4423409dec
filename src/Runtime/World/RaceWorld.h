#pragma once

#include "Host/RaceEvents.h"
#include "Host/WorldService.h"
#include "Runtime/World/CameraRig.h"
#include "Runtime/World/WorldServices.h"
#include "Runtime/World/WorldSnapshot.h"

#include <map>
#include <memory>

namespace Korvane::Runtime {

class Referee;
class Scene;
class WorldGarage;
struct VehicleIdentity;

/// The 3D world: the loaded scene, its camera and its referee. It begins with a bare scene.
class RaceWorld final : public WorldService {
public:
    explicit RaceWorld(WorldServices services);
    ~RaceWorld() override;

    /// Replaces the scene. Throws `HostError`, and keeps the old one, when the new one cannot be read.
    void Load(std::string_view sceneName);
    /// Who hears of the race; null for nobody.
    void Attach(RaceEvents* events) { Events = events; }
    /// One physics step.
    void Step();
    /// Once a frame, paused or not.
    void Advance(double seconds) { Camera.Advance(seconds); }
    double GetTimeScale() const { return TimeScale; }
    /// Null in a menu scene.
    std::shared_ptr<const Track> GetTrack() const;
    /// `blend` is how far the time has got from the last physics step to the next, from 0 to 1.
    WorldSnapshot GetSnapshot(float blend = 1) const;

    EntityScene& GetEntityScene() override;
    VehicleRef ScriptCar(std::string_view vehicleID, int skin, std::string_view tuning = "pc.xml") override;
    VehicleRef ReplayCar(std::string_view vehicleID, int skin) override;
    RiderFigureRef CreateCharacter(const VehicleRef& vehicle, std::string_view modelPath, int skin) override;
    DriverRef HumanDriver(const VehicleRef& vehicle, int controller) override;
    DriverRef SmartRaceDriver(const VehicleRef& vehicle) override;
    RecorderRef EntityRecorder(const VehicleRef& vehicle) override;
    MeshRef CreateAdvancedMesh(std::string_view fileName) override;
    EffectRef CreateEffectSystem(std::string_view fileName, bool running) override;
    DetectionBoxRef BoxGeometry() override;
    GarageRef Garage(std::string_view slot) override;

    VehicleRef GetCar(int index) const override;
    std::optional<Matrix34> GetScriptMatrix(std::string_view placement) const override;
    void TriggerTarget(std::string_view trigger) override;
    void FinishStart() override;
    RidingAdvice GetRidingAdvice(const VehicleRef& vehicle) const override;

    ViewCamera& EntityCamera(int) override { return Camera; }
    void SetCamIndex(int index) override;
    void SetCameraCar(const VehicleRef& vehicle) override;
    void SetGameTimeScalar(double scale) override;

private:
    void Stand(Stage stage);
    VehicleIdentity Identify(VehicleDefinition definition, int skin);
    float GetGravity() const;

    WorldServices Services;
    RaceEvents* Events = nullptr;
    std::unique_ptr<Scene> Current;
    std::unique_ptr<Referee> Judge;
    std::map<std::string, std::weak_ptr<WorldGarage>, LessIgnoringCase> Garages;
    CameraRig Camera;
    double TimeScale = 1;
    int VehiclesMade = 0;
};

} // namespace Korvane::Runtime
