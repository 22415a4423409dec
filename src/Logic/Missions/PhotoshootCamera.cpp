/*
 * Builds a spinning prop with a glow and a detection box, and reports each vehicle that touches
 * the box. The owner calls Spin once per physics step, while a contact starts StayAway and then
 * calls the grab handler. Grabbed links the two paths: while it is set, Spin leaves the glow where
 * StayAway has put it. Callbacks and threads hold the object's address, so it must not be moved.
 */
#include "Logic/Missions/PhotoshootCamera.h"

#include <numbers>

namespace Korvane {
namespace {

constexpr std::string_view ModelObject = "Camera";
constexpr float PropScale = 0.4f;
constexpr float DetectionScale = 1.4f;
// Three degrees a step, so a full turn takes 120 steps.
constexpr float RadiansPerTick = 3 * std::numbers::pi_v<float> / 180;
/// How far the glow lies behind the prop, as the player sees it.
constexpr float GlowSetback = 6;
constexpr Vector OutOfSight = VectorY * 10000;
constexpr int GrabbedTicks = 180;

} // namespace

PhotoshootCamera::PhotoshootCamera(Core& engine, const Matrix34& placement, bool scale, GrabHandler onGrab)
    : Engine(engine), World(engine.Host.World), OnGrab(std::move(onGrab)),
      Matrix(scale ? placement.ScaleLocal(VectorOne * PropScale) : placement) {
    Mesh = World.CreateAdvancedMesh("Models\\Camera.qvm");
    World.GetEntityScene().AddEntity(Mesh);
    Mesh->Update(Matrix, VectorZero, VectorZero);

    FlashEffect = World.CreateEffectSystem("FX\\KV_PhotoShootFlash.xml", true);
    World.GetEntityScene().AddEntity(FlashEffect);
    FlashEffect->SetMatrix(Matrix);
    // Comes last because the box takes its centre and extents from the mesh.
    AddDetectionBox();
}

void PhotoshootCamera::AddDetectionBox() {
    Collision = World.BoxGeometry();
    Collision->SetEntity(Mesh);
    Collision->SetOffsetMatrix(MatrixIdentity.Translate(Mesh->GetCenter()));
    Collision->SetExtents(Mesh->GetExtents() * DetectionScale);
    Collision->SetType(QVGF_DETECTION);
    Collision->SetCollision(QVGF_CAR);
    Collision->Enable();
    Collision->SetMatrix(Matrix);
    Collision->SetContactCallback(OnContact);
    Collision->SetCollisionCallback(Lifetime.Guard([this](const VehicleRef& car) { return OnCollision(car); }));
    Mesh->SetRenderCallback(OnRender);
    World.GetEntityScene().AddGeometry(Collision);
}

void PhotoshootCamera::Spin() {
    Matrix = Matrix.RotateLocal(VectorY, RadiansPerTick);
    Mesh->Update(Matrix, VectorZero, VectorZero);
    if (!Grabbed) {
        const Vector viewer = World.EntityCamera(0).GetMatrix().GetTranslation();
        const Vector away = viewer.DirectionTo(Matrix.GetTranslation());
        // The direction runs from the viewer to the prop, so the glow ends up 6 units beyond it on
        // the line of sight, wherever the view moves.
        FlashEffect->SetMatrix(Matrix.Translate(away * GlowSetback));
    }
}

void PhotoshootCamera::Destroy() {
    // Ended before the box goes, since the collision callback and the StayAway thread are both
    // tied to this scope.
    Lifetime.End();
    Collision->Destroy();
}

bool PhotoshootCamera::OnCollision(const VehicleRef& car) {
    Engine.PhysicsThread.Run(Lifetime, [this] { return StayAway(); });
    OnGrab(car);
    return false;
}

Thread PhotoshootCamera::StayAway() {
    // The box is switched off for the whole absence, so one ride through gives one grab and not
    // one per step of contact.
    Collision->Disable();
    Mesh->HideObject(ModelObject);
    Grabbed = true;
    FlashEffect->SetMatrix(Matrix.Translate(OutOfSight));
    co_await Wait(GrabbedTicks);
    Collision->Enable();
    Mesh->ShowObject(ModelObject);
    // Nothing moves the glow back here; the next Spin does so once it sees the flag cleared.
    Grabbed = false;
}

} // namespace Korvane
