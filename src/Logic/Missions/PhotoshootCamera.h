#pragma once

#include "Logic/Engine/Core.h"

namespace Korvane {

/// A spinning camera beside the track. It vanishes for a while when a vehicle rides into it.
class PhotoshootCamera {
public:
    using GrabHandler = std::function<void(const VehicleRef&)>;

    PhotoshootCamera(Core& engine, const Matrix34& placement, bool scale, GrabHandler onGrab);

    /// One physics step.
    void Spin();
    void Destroy();
    bool IsGrabbed() const { return Grabbed; }

private:
    void AddDetectionBox();
    bool OnCollision(const VehicleRef& car);
    Thread StayAway();

    // The box only detects: it pushes nothing and draws nothing.
    static std::vector<Contact> OnContact() { return {}; }
    static void OnRender() {}

    Core& Engine;
    WorldService& World;
    GrabHandler OnGrab;
    Matrix34 Matrix;
    MeshRef Mesh;
    EffectRef FlashEffect;
    DetectionBoxRef Collision;
    bool Grabbed = false;
    Scope Lifetime;
};

} // namespace Korvane
