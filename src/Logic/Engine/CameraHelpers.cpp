#include "Logic/Engine/CameraHelpers.h"

#include "Logic/Engine/Core.h"
#include "Logic/Engine/Volumes.h"
#include "Logic/Utils/Formatting.h"

namespace Korvane {

void GetCamPlane(Core& engine) {
    const Matrix34 camera = engine.Host.World.GetCamMatrix(0);
    const Vector forward = -camera.GetDirection();
    const std::string position = FormatVector(camera.GetTranslation());
    engine.Print("CamPlane: Pos = " + position + " Normal = " + FormatVector(forward));
    engine.Print("ReverseCamPlane: Pos = " + position + " Normal = " + FormatVector(-forward));

    const Plane plane(camera.GetTranslation(), forward);
    engine.Print("Plane Data: Normal = " + FormatVector(plane.Normal) + " Distance = " + ToText(plane.Distance));
}

void BindCar(Core& engine) {
    engine.GameThread.Spawn(engine.Lifetime, [&world = engine.Host.World]() -> Thread {
        while (true) {
            if (const VehicleRef vehicle = world.GetCar(0))
                vehicle->SetMatrix(world.GetCamMatrix());
            co_await Wait(1);
        }
    });
}

} // namespace Korvane
