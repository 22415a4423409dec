/*
 * Builds the stage for a scene name, either from a track, whose grid and cameras are worked out
 * from its geometry, or from a menu file that lists them. Both ways fill the same placements and
 * views, and only a track sets Circuit.
 */
#include "Runtime/World/Stage.h"

#include "Host/HostError.h"
#include "Runtime/World/DefinitionFile.h"
#include "Runtime/World/Geometry.h"
#include "Runtime/World/TrackFile.h"

namespace Korvane::Runtime {
namespace {

constexpr float FirstRowSetback = 30;
constexpr float RowSpacing = 38;
/// What the autopilot covers during the countdown of a rolling start.
constexpr float RollingStartSetback = 980;

Stage StageTrack(Track&& track) {
    Stage stage;
    int number = 1;
    for (const StartSlot& slot : StartSlots) {
        // Negative distances lie before the line and are taken round the lap. Row 0 stands at -30
        // and row 3, where Player 1 starts, at -30 - 38 * 3 = -144.
        const float distance = -FirstRowSetback - RowSpacing * static_cast<float>(slot.Row);
        stage.Placements[PlayerPlacement(number++)] = track.MatrixAt({distance, slot.Lane});
    }
    stage.Placements["TimeAttackPlayer 1"] = track.MatrixAt({-RollingStartSetback, 0});
    number = 1;
    for (const Matrix34& spot : track.PhotoSpots)
        stage.Placements["PhotoshootCamera" + std::to_string(number++)] = spot;

    // A track needs at least one gate.
    const Gate& line = track.Gates.front();
    stage.FirstView = {LookingAt(line.Matrix.TransformPoint({line.HalfWidth, 30, -160}), line.Matrix.Translation)};
    stage.Views["Finish_Camera"] = stage.FirstView;
    // Moves the track away, so everything read from it has to come before this.
    stage.Circuit = std::make_shared<const Track>(std::move(track));
    return stage;
}

Stage StageMenu(const DefinitionFile& file) {
    Stage stage;
    for (const auto node : file.Root().children("placement"))
        stage.Placements[node.attribute("name").value()] =
            Standing(file.Triple(node, "at"), ForwardOf(file.Number(node, "heading", {-360, 360}, 0) * Degree));
    for (const auto node : file.Root().children("view")) {
        const CameraView view{LookingAt(file.Triple(node, "eye"), file.Triple(node, "target")),
                              file.Number(node, "fov", {5, 120}) * Degree};
        // The first view in the file is also the opening one, so this is checked before the view
        // is added. A later view with the same trigger replaces the entry but not FirstView.
        if (stage.Views.empty())
            stage.FirstView = view;
        stage.Views[node.attribute("trigger").value()] = view;
    }
    return stage;
}

} // namespace

std::string PlayerPlacement(int slot) {
    return "Player " + std::to_string(slot);
}

Stage LoadStage(const FileSystem& files, std::string_view name) {
    // Tracks are looked for first, so a track hides a menu scene of the same name.
    if (IsTrack(files, name))
        return StageTrack(LoadTrack(files, name));
    const std::string fileName = "Scenes/" + std::string(name) + ".xml";
    if (!files.Exists(fileName))
        throw HostError("Unknown scene " + std::string(name));
    return StageMenu(DefinitionFile(files, fileName));
}

} // namespace Korvane::Runtime
