#pragma once

#include "Host/ViewCamera.h"
#include "Runtime/World/Stage.h"

#include <functional>
#include <memory>
#include <optional>

namespace Korvane::Runtime {

class WorldVehicle;

/// The view: a fixed one, or a place on a boom that swings round the followed vehicle.
class CameraRig final : public ViewCamera {
public:
    Matrix34 GetMatrix() const override { return GetView(1).Matrix; }
    float GetFOV() const override { return GetView(1).FieldOfView; }
    void SetFOV(float radians) override { Now.HeldFOV = radians; }
    void UnlockFOV() override { Now.HeldFOV.reset(); }
    void StartRotatingCam(const RotatingShot& shot) override;

    /// On a track it begins with the intro. The stage must last until the next reset.
    void Reset(const Stage& stage);
    void SetSubject(std::shared_ptr<const WorldVehicle> vehicle);
    const WorldVehicle* GetSubject() const { return Now.Subject.get(); }
    /// Ends the intro or a fixed view.
    void Chase(int viewIndex);
    void CutTo(std::function<CameraView()> view) { Now.FixedView = std::move(view); }

    /// After every physics step.
    void Step();
    /// Every frame, in real time.
    void Advance(double seconds);
    CameraView GetView(float blend) const;

private:
    /// The subject, with its jolts smoothed out.
    struct Anchor {
        Vector Position;
        float Heading = 0;
        float Speed = 0;
    };
    struct Boom;

    Anchor AnchorOnSubject() const;
    Boom GetBoom() const;

    struct State {
        const Stage* Setting = nullptr;
        std::shared_ptr<const WorldVehicle> Subject;
        std::optional<Anchor> Current;
        Anchor Previous;
        std::function<CameraView()> FixedView;
        std::optional<int> ViewIndex; ///< None during the intro.
        float IntroTime = 0;
        std::optional<RotatingShot> Shot;
        float ShotTime = 0;
        std::optional<float> HeldFOV;
    } Now;
};

} // namespace Korvane::Runtime
