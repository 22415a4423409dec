/*
 * Finds the track files in the Tracks folder and turns one of them into a finished Track. The XML
 * is first read into a TrackPlan, its numbers given permitted ranges and its lengths converted to
 * world units, and that plan then drives the building steps. The road comes first because the
 * terrain is shaped around its samples, and the scenery comes last because it stands on the
 * terrain. Malformed content is reported through DefinitionFile's Fail, including corners that
 * turn out not to fit only when the road is laid.
 */
#include "Runtime/World/TrackFile.h"

#include "Runtime/World/DefinitionFile.h"
#include "Runtime/World/Geometry.h"
#include "Runtime/World/Tracks/TrackPlan.h"

#include <stdexcept>

namespace Korvane::Runtime {
namespace {

constexpr std::string_view Extension = ".xml";
// LoadTrack casts the index found in this list straight to TrackTheme, so the order has to follow
// that enumeration.
constexpr std::array<std::string_view, 5> ThemeNames{"Meadow", "Forest", "Desert", "Canyon", "Snow"};
constexpr std::array<std::string_view, 3> TimeNames{"Morning", "Noon", "Evening"};
constexpr std::array<std::string_view, 2> SideNames{"left", "right"};
constexpr std::size_t FewestCorners = 3;
constexpr std::size_t MostCorners = 64;

// In metres and degrees.
constexpr NumberRange Coordinates{-1000, 1000};
constexpr NumberRange Widths{15, 30};
constexpr NumberRange Banks{0, 20};

std::string FileOf(std::string_view name) {
    return "Tracks/" + std::string(name) + std::string(Extension);
}

PlannedCorner ReadCorner(const DefinitionFile& file, pugi::xml_node node) {
    const Vector position{file.Number(node, "x", Coordinates), file.Number(node, "height", {-100, 100}, 0),
                          file.Number(node, "z", Coordinates)};
    // The root's width and bank stand in for a corner without its own. Being arguments, they are
    // read even when the corner gives both. Bank is stored as a slope, not an angle: 20 degrees
    // becomes about 0.36 units of height per unit across.
    return {.Position = position * UnitsPerMetre,
            .Radius = file.Number(node, "radius", {25, 500}) * UnitsPerMetre,
            .Width = file.Number(node, "width", Widths, file.Number(file.Root(), "width", Widths)) * UnitsPerMetre,
            .Bank = std::tan(file.Number(node, "bank", Banks, file.Number(file.Root(), "bank", Banks, 0)) * Degree)};
}

PlannedFeature ReadFeature(const DefinitionFile& file, pugi::xml_node node, std::size_t corner) {
    const std::string name = node.name();
    const float share = file.Number(node, "at", {0, 1}, 0.5F);
    const auto height = [&](float usual) { return file.Number(node, "height", {0, 4}, usual) * UnitsPerMetre; };
    if (name == "jump")
        return {FeatureKind::Jump, corner, share, height(1.6F)};
    if (name == "rollers")
        return {FeatureKind::Rollers, corner, share, height(0.5F)};
    if (name != "photo")
        file.Fail("unknown element <" + name + ">");
    return {file.Choice(node, "side", SideNames) == 0 ? FeatureKind::PhotoLeft : FeatureKind::PhotoRight, corner,
            share};
}

TrackPlan ReadPlan(const DefinitionFile& file) {
    TrackPlan plan{.Hills = file.Number(file.Root(), "hills", {0, 100}, 0) * UnitsPerMetre};
    // Document order matters: a feature belongs to the last corner read before it, so one ahead of
    // the first corner would have no index to refer to.
    for (const auto node : file.Root().children()) {
        if (std::string_view(node.name()) == "corner")
            plan.Corners.push_back(ReadCorner(file, node));
        else if (plan.Corners.empty())
            file.Fail("a track begins with a corner");
        else
            plan.Features.push_back(ReadFeature(file, node, plan.Corners.size() - 1));
    }
    if (plan.Corners.size() < FewestCorners || plan.Corners.size() > MostCorners)
        file.Fail("too few or too many corners");
    return plan;
}

} // namespace

std::vector<std::string> ListTracks(const FileSystem& files) {
    std::vector<std::string> names;
    for (const std::string& file : files.List("Tracks"))
        if (file.ends_with(Extension))
            names.push_back(file.substr(0, file.size() - Extension.size()));
    std::ranges::sort(names);
    return names;
}

bool IsTrack(const FileSystem& files, std::string_view name) {
    return files.Exists(FileOf(name));
}

Track LoadTrack(const FileSystem& files, std::string_view name) {
    const DefinitionFile file(files, FileOf(name));
    const TrackPlan plan = ReadPlan(file);
    Track track{.Name = std::string(name),
                .Theme = static_cast<TrackTheme>(file.Choice(file.Root(), "theme", ThemeNames))};
    if (file.Root().attribute("time"))
        track.Time = static_cast<TimeOfDay>(file.Choice(file.Root(), "time", TimeNames));
    // BuildRoad knows corner numbers but not the file, so its complaint is passed on through the
    // file's own error path.
    try {
        BuildRoad(track, plan);
    } catch (const std::invalid_argument& error) {
        file.Fail(error.what());
    }
    BuildTerrain(track, plan);
    PlantScenery(track);
    return track;
}

} // namespace Korvane::Runtime
