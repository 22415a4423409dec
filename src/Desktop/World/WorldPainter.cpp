/*
 * Draws one frame of the world: a race if the snapshot has a track, the showroom if not, with
 * debug lines on top. Moving things are gathered and streamed anew for each frame, while the
 * landscape stays until the track changes.
 */
#include "Desktop/World/WorldPainter.h"

#include "Desktop/World/Scene/Showroom.h"
#include "Runtime/VideoState.h"

namespace Korvane::Desktop {

WorldPainter::WorldPainter(const FileSystem& files)
    : Files(files), Drawing(files), Models(files), Walls(BuildShowroomWalls()) {}

void WorldPainter::Draw(const Runtime::WorldSnapshot& world, const Runtime::VideoState& video, const Viewport& view) {
    if (world.Bare)
        return;
    if (!world.Circuit)
        Landscape.reset();
    else if (!Landscape || Landscape->Circuit != world.Circuit)
        Landscape.emplace(Files, world.Circuit);

    const Lens lens(world.Camera, static_cast<float>(view.Width) / static_cast<float>(view.Height));
    // Has to come before gathering, as GatherShowroom counts on an empty cast.
    Moving.Clear();
    Smoothing.Begin(view);
    Drawing.Begin(lens, Landscape ? &Landscape->Style.Sky : nullptr, video);
    if (Landscape)
        DrawRace(world, lens);
    else
        DrawShowroom(world, lens);
    DrawLines(video);
    Drawing.End();
    Smoothing.End(view);
}

void WorldPainter::DrawRace(const Runtime::WorldSnapshot& world, const Lens& lens) {
    GatherRace(Moving, Models, world, Landscape->Style, lens);
    // Sets which patches the Landscape calls below draw.
    Landscape->Aim(lens);

    Drawing.Use(Pass::Ground);
    Landscape->DrawGround();
    Drawing.Use(Pass::Shadows);
    Landscape->DrawShadows();
    Scratch.Stream(Moving.OnGround);
    Drawing.Use(Pass::Solid);
    Scratch.Stream(Moving.Solid);
    Drawing.Use(Pass::Scenery);
    Landscape->DrawScenery();
    Drawing.Use(Pass::Sky);
    Landscape->DrawSky();
    // Comes last, so that see-through things mix with the finished scene behind them.
    Drawing.Use(Pass::Blended);
    Scratch.Stream(Moving.Blended);
}

void WorldPainter::DrawShowroom(const Runtime::WorldSnapshot& world, const Lens& lens) {
    GatherShowroom(Moving, Models, world, lens);

    Drawing.Use(Pass::Solid);
    Scratch.Stream(Moving.Solid);
    // Holds the mirrored figures here, not shadows, so it is drawn as solid and before the
    // half-clear stands.
    Scratch.Stream(Moving.OnGround);
    Drawing.Use(Pass::Sky);
    Walls.Draw();
    Drawing.Use(Pass::Blended);
    Scratch.Stream(Moving.Blended);
}

// The vertices go in as pairs without indices, as GL_LINES takes them. A tint is scaled by its own
// alpha, so at 0.5 it has half its brightness.
void WorldPainter::DrawLines(const Runtime::VideoState& video) {
    LitMesh lines;
    for (const Runtime::DebugLine& line : video.GetLines())
        for (const Vector& end : {line.Start, line.End})
            lines.Vertices.push_back({end, Brighten(line.Tint, line.Tint.A)});
    Drawing.Use(Pass::Blended);
    Scratch.Stream(lines, GL_LINES);
}

} // namespace Korvane::Desktop
