/*
 * Looks up the known models and effects by file name and puts them into the snapshot that is
 * drawn. The names are matched when an object is made, and an unknown one throws there instead of
 * staying unseen later. A mesh remembers its matrix after each physics step, so that Show can draw
 * it between two steps.
 */
#include "Runtime/World/Entities/Props.h"

#include "Host/HostError.h"
#include "Host/Text.h"
#include "Runtime/Files/FileName.h"
#include "Runtime/World/Geometry.h"

namespace Korvane::Runtime {

struct WorldMesh::Model {
    std::string_view Name;
    MeshKind Kind;
    Vector Center;
    Vector Extents;
};

namespace {

constexpr std::array<WorldMesh::Model, 2> Models{{
    {"Camera", MeshKind::PhotoCamera, PhotoCameraCenter, PhotoCameraExtents},
    {"CheckpointModel", MeshKind::CheckpointMarker, {0, 30, 0}, {80, 30, 2}},
}};

bool IsFile(std::string_view fileName, std::string_view cleanName) {
    return EqualIgnoringCase(CleanFileName(fileName).value_or(""), cleanName);
}

const WorldMesh::Model& FindModel(std::string_view fileName) {
    for (const auto& model : Models)
        if (IsFile(fileName, "Models/" + std::string(model.Name) + ".qvm"))
            return model;
    throw HostError("Unknown model " + std::string(fileName));
}

} // namespace

WorldMesh::WorldMesh(std::string_view fileName) : Shown(FindModel(fileName)) {}

Vector WorldMesh::GetCenter() const {
    return Shown.Center;
}

Vector WorldMesh::GetExtents() const {
    return Shown.Extents;
}

// A name other than the model's own is ignored without an error.
void WorldMesh::SetVisible(std::string_view object, bool visible) {
    if (EqualIgnoringCase(object, Shown.Name))
        Visible = visible;
}

void WorldMesh::Leave() {
    Rendered = nullptr;
    SceneMember::Leave();
}

void WorldMesh::AfterPhysics() {
    // On the first step there is no earlier matrix, so both become the current one and nothing
    // slides in from the origin.
    Previous = Stepped.value_or(Matrix);
    Stepped = Matrix;
}

void WorldMesh::Show(WorldSnapshot& snapshot, float blend) const {
    if (!Visible)
        return;
    // A matrix that has changed since the last step is shown as it is, because both ends of the
    // blend are then the same. The same holds before the first step.
    const Matrix34& from = Stepped == Matrix ? Previous : Matrix;
    snapshot.Meshes.push_back(
        {Shown.Kind,
         {Mix(from.Right, Matrix.Right, blend), Mix(from.Up, Matrix.Up, blend),
          Mix(from.Direction, Matrix.Direction, blend), Mix(from.Translation, Matrix.Translation, blend)}});
    // Called through a copy, since the callback may destroy the mesh, which clears Rendered while
    // it runs.
    if (const auto callback = Rendered)
        callback();
}

WorldEffect::WorldEffect(std::string_view fileName, bool running) : Running(running) {
    if (!IsFile(fileName, "FX/KV_PhotoShootFlash.xml"))
        throw HostError("Unknown effect " + std::string(fileName));
}

void WorldEffect::Show(WorldSnapshot& snapshot, float) const {
    if (Running)
        snapshot.Effects.push_back({Matrix});
}

} // namespace Korvane::Runtime
