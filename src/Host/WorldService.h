#pragma once

#include "Host/DetectionBox.h"
#include "Host/Entity.h"
#include "Host/GaragePreview.h"
#include "Host/Interface.h"
#include "Host/Vehicle.h"
#include "Host/ViewCamera.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Korvane {

enum class EntityCallbackHandle : int {};

/// The entities of the loaded scene.
class EntityScene : public Interface {
public:
    /// The scene keeps the entity until it is destroyed or the scene is replaced.
    virtual void AddEntity(const EntityRef& entity) = 0;
    virtual void DestroyEntity(const EntityRef& entity) = 0;
    virtual void AddGeometry(const DetectionBoxRef& box) = 0;

    /// The callback receives the kind and the running number of every entity added from now on.
    virtual EntityCallbackHandle AddEntityCallback(std::function<void(std::string_view name, int id)> callback) = 0;
    virtual void DelEntityCallback(EntityCallbackHandle handle) = 0;
};

/// What a good rider would do with a vehicle at this moment.
struct RidingAdvice {
    float Steer = 0; ///< From -1 (left) to 1 (right).
    bool Brake = false;
    bool Boost = false;
};

/// The 3D world of the loaded scene. Whatever makes an entity throws `HostError` for a name that it does not know.
class WorldService : public Interface {
public:
    /// Valid until the scene is replaced, which is after `ResetScript`.
    virtual EntityScene& GetEntityScene() = 0;

    /// A vehicle that answers the riding commands. The camera follows the scene's first.
    virtual VehicleRef ScriptCar(std::string_view vehicleID, int skin, std::string_view tuning = "pc.xml") = 0;
    /// A ghost, which plays recorded runs.
    virtual VehicleRef ReplayCar(std::string_view vehicleID, int skin) = 0;
    virtual RiderFigureRef CreateCharacter(const VehicleRef& vehicle, std::string_view modelPath, int skin) = 0;
    /// Leaves the riding to the riding commands.
    virtual DriverRef HumanDriver(const VehicleRef& vehicle, int controller) = 0;
    /// The autopilot.
    virtual DriverRef SmartRaceDriver(const VehicleRef& vehicle) = 0;
    virtual RecorderRef EntityRecorder(const VehicleRef& vehicle) = 0;
    virtual MeshRef CreateAdvancedMesh(std::string_view fileName) = 0;
    virtual EffectRef CreateEffectSystem(std::string_view fileName, bool running) = 0;
    virtual DetectionBoxRef BoxGeometry() = 0;
    virtual GarageRef Garage(std::string_view slot) = 0;

    /// The scene's vehicles in the order they were added; null when there is no such one.
    virtual VehicleRef GetCar(int index) const = 0;
    /// None when the scene has no placement of that name.
    virtual std::optional<Matrix34> GetScriptMatrix(std::string_view placement) const = 0;
    /// A name that the scene does not know does nothing.
    virtual void TriggerTarget(std::string_view trigger) = 0;
    /// Race events are reported only after this, and only once a vehicle has been let go.
    virtual void FinishStart() = 0;
    virtual RidingAdvice GetRidingAdvice(const VehicleRef& vehicle) const = 0;

    virtual ViewCamera& EntityCamera(int view) = 0;
    Matrix34 GetCamMatrix(int view = 0) { return EntityCamera(view).GetMatrix(); }
    /// 0 is the chase camera, and 1 to 9 look at the vehicle from other sides.
    virtual void SetCamIndex(int index) = 0;
    virtual void SetCameraCar(const VehicleRef& vehicle) = 0;

    /// Physics steps come at this share of their normal rate. A new scene puts it back to 1.
    virtual void SetGameTimeScalar(double scale) = 0;
    /// Making a vehicle may have taken long; a host that catches up on lost time should not.
    virtual void EngineTimerStart() {}
};

} // namespace Korvane
