/*
 * Holds the scene's simple props, a mesh and an effect, which take their matrix from outside and
 * add themselves to each snapshot while they are visible or running. A mesh also keeps its last
 * two stepped matrices for blending, which an effect does not.
 */
#pragma once

#include "Host/Entity.h"
#include "Runtime/World/SceneMember.h"

#include <optional>

namespace Korvane::Runtime {

/// A model with one object, which is named like its file.
class WorldMesh final : public Mesh, public SceneMember {
public:
    struct Model;

    explicit WorldMesh(std::string_view fileName);

    // The two vectors are not used; motion between steps comes from the stored matrices.
    void Update(const Matrix34& matrix, Vector, Vector) override { Matrix = matrix; }
    void ShowObject(std::string_view name) override { SetVisible(name, true); }
    void HideObject(std::string_view name) override { SetVisible(name, false); }
    Vector GetCenter() const override;
    Vector GetExtents() const override;
    void SetRenderCallback(std::function<void()> callback) override { Rendered = std::move(callback); }
    void Destroy() override { Leave(); }

    std::string_view GetKindName() const override { return "Mesh"; }
    void Leave() override;
    void AfterPhysics() override;
    void Show(WorldSnapshot& snapshot, float blend) const override;

    const Matrix34& GetMatrix() const { return Matrix; }

private:
    void SetVisible(std::string_view object, bool visible);

    // Refers to an entry of the constant model table, so it stays valid for as long as the mesh
    // lives.
    const Model& Shown;
    Matrix34 Matrix;
    /// At the last step and at the one before it; none before the first.
    std::optional<Matrix34> Stepped;
    Matrix34 Previous;
    bool Visible = true;
    // Run by Show after the mesh has been added, so not while it is hidden.
    std::function<void()> Rendered;
};

class WorldEffect final : public EffectSystem, public SceneMember {
public:
    WorldEffect(std::string_view fileName, bool running);

    void SetMatrix(const Matrix34& matrix) override { Matrix = matrix; }

    std::string_view GetKindName() const override { return "Effect"; }
    void Show(WorldSnapshot& snapshot, float blend) const override;

private:
    Matrix34 Matrix;
    bool Running;
};

} // namespace Korvane::Runtime
