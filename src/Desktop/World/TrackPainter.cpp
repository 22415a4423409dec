/*
 * Keeps a track's land, road, scenery and shadows in GPU buffers, patch by patch, and draws those
 * in view. Aim picks and sorts the patches for a lens; the drawing calls walk that list, choose a
 * detail by distance and build a missing buffer on the spot. Aim therefore has to come first for
 * each new view, or the old choice is drawn again.
 */
#include "Desktop/World/TrackPainter.h"

#include "Desktop/World/Passes.h"
#include "Desktop/World/Scene/Grain.h"
#include "Desktop/World/Scene/Ground.h"
#include "Desktop/World/Scene/Sky.h"

namespace Korvane::Desktop {
namespace {

/// How far each of the finer details is used.
struct Ranges {
    float Close;
    float Near;

    // Where Close equals Near, as for road and scenery, the middle detail is never chosen: a road
    // at 799 is Close and at 800 Far.
    Detail At(float distance) const {
        return distance < Close ? Detail::Close : distance < Near ? Detail::Near : Detail::Far;
    }
};
constexpr Ranges LandRanges{1000, 2200};
constexpr Ranges RoadRanges{800, 800};
constexpr Ranges SceneryRanges{520, 520};

// The filter call acts on the bound texture, so it relies on the constructor leaving the new one
// bound.
Gl::Texture MakeGrainTexture(const std::vector<std::uint32_t>& pixels) {
    Gl::Texture texture(GrainSize, GrainSize, pixels.data(), {.Mipmaps = true, .Repeats = true});
    // Blending two mipmaps would double a software renderer's work, and the grain is too faint to show the seam.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return texture;
}

// A buffer is filled once and then kept, so build must not depend on anything that changes between
// frames.
void DrawLazily(std::optional<MeshBuffer>& buffer, auto build) {
    if (!buffer)
        buffer.emplace(build());
    buffer->Draw();
}

std::size_t IndexOf(Detail detail) {
    return static_cast<std::size_t>(detail);
}

} // namespace

// The members' declared order matters: Style reads Circuit, and Roadside keeps references to the
// track and to this object's Style. PatchBuffers matches Patches index by index.
TrackPainter::TrackPainter(const FileSystem& files, std::shared_ptr<const Runtime::Track> track)
    : Circuit(std::move(track)), Style(*Circuit), Roadside(files, *Circuit, Style), Patches(CutIntoPatches(*Circuit)),
      PatchBuffers(Patches.size()), Sky(BuildSky(Style, static_cast<int>(Circuit->Length))),
      SoilGrain(MakeGrainTexture(MakeSoilGrain())), RoadGrain(MakeGrainTexture(MakeRoadGrain())) {}

void TrackPainter::Aim(const Lens& lens) {
    InSight.clear();
    for (std::size_t i = 0; i < Patches.size(); i++)
        if (const Patch& patch = Patches[i]; lens.Sees(patch.Center, patch.Radius))
            InSight.push_back({&patch, &PatchBuffers[i], patch.DistanceTo(lens.GetEye())});
    std::ranges::sort(InSight, {}, &Sighting::Distance);
}

void TrackPainter::DrawGround() {
    RoadGrain.Bind();
    for (const Sighting& seen : InSight) {
        const Detail detail = RoadRanges.At(seen.Distance);
        if (!seen.Place->Stretches.empty())
            DrawLazily(seen.Built->Road[IndexOf(detail)],
                       [&] { return BuildRoad(*Circuit, Style, *seen.Place, detail); });
    }
    SoilGrain.Bind();
    for (const Sighting& seen : InSight) {
        const Detail detail = LandRanges.At(seen.Distance);
        DrawLazily(seen.Built->Land[IndexOf(detail)], [&] { return BuildLand(*Circuit, Style, *seen.Place, detail); });
    }
}

void TrackPainter::DrawShadows() {
    // Shadows have a single buffer for a patch, whatever the distance.
    for (const Sighting& seen : InSight)
        if (seen.Distance < SceneryShadowRange)
            DrawLazily(seen.Built->Shadows, [&] { return Roadside.BuildShadows(*seen.Place); });
}

void TrackPainter::DrawScenery() {
    for (const Sighting& seen : InSight) {
        const Detail detail = SceneryRanges.At(seen.Distance);
        if (seen.Distance < SceneryRange)
            DrawLazily(seen.Built->Scenery[IndexOf(detail)], [&] { return Roadside.Build(*seen.Place, detail); });
    }
}

} // namespace Korvane::Desktop
