#pragma once

namespace Korvane {

class Core;

/// Prints the plane that the camera stands on, for use as a `Plane` in a scene.
void GetCamPlane(Core& engine);
/// From now on puts the scene's first vehicle where the camera is, once a second.
void BindCar(Core& engine);

} // namespace Korvane
