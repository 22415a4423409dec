/*
 * Turns a patch's props, gate and roadside plants into one lit mesh, and its larger things into a
 * second mesh of flat shadows. Both first list what stands there as part names with matrices, then
 * copy those parts from the theme's model. Chance is drawn from positions and sample numbers, so a
 * patch built again, or in another detail, comes out with the same things in the same places.
 */
#include "Desktop/World/Scene/Props.h"

#include "Runtime/World/Tracks/Noise.h"

namespace Korvane::Desktop {
namespace {

using namespace Runtime;

// In the order of `TrackTheme` and of `SceneryKind`.
constexpr std::array ThemeNames{"Meadow", "Forest", "Desert", "Canyon", "Snow"};
// The names double as part names in the theme's model, so they have to match the model files.
constexpr std::array KindNames{"Pine", "LeafTree",  "Cactus",     "Rock",  "Bush", "Flag",
                               "Bale", "ArrowLeft", "ArrowRight", "Crowd", "Tent", "Landmark"};

/// Scenery is modelled at this height.
constexpr float ModelHeight = 100;
constexpr float ModelHalfWidth = 70;
constexpr int TuftsInStretch = 3;
constexpr float TuftedWidth = 130;

Model LoadScenery(const FileSystem& files, TrackTheme theme, Detail detail) {
    return {files, std::string("Models/Themes/") + ThemeNames[static_cast<std::size_t>(theme)] + ".qvm", {detail}};
}

// Looking at the front is enough, because CutIntoPatches adds the stretches in rising order,
// beginning with sample 0.
bool HoldsStart(const Patch& patch) {
    return !patch.Stretches.empty() && patch.Stretches.front() == 0;
}

} // namespace

// Stretches across the road and leaves height and depth alone: a half width of 105 gives a factor
// of 1.5.
Matrix34 FitToRoad(const Matrix34& gate, float halfWidth) {
    return gate.ScaleLocal({halfWidth / ModelHalfWidth, 1, 1});
}

// The track and the look are kept by reference and must outlive this object.
Props::Props(const FileSystem& files, const Track& track, const Look& look)
    : Circuit(track), Style(look), Fine(LoadScenery(files, track.Theme, Detail::Near)),
      Coarse(LoadScenery(files, track.Theme, Detail::Far)) {}

LitMesh Props::Build(const Patch& patch, Detail detail) const {
    LitMesh result;
    const bool close = detail == Detail::Close;
    for (const auto& things : {ListLandmarks(patch), close ? ListRoadside(patch) : std::vector<Placed>()}) {
        for (const Placed& thing : things) {
            // Remembers where the new part begins, so that the tone below colours this part's
            // vertices and not those added before it.
            const std::uint32_t first = result.NextIndex();
            Style.Daylight.Add(result, (close ? Fine : Coarse)[thing.Part], thing.Matrix);
            for (LitVertex& vertex : std::span(result.Vertices).subspan(first))
                vertex.Tint = vertex.Tint * Color{Square(thing.Tone), thing.Tone, 1};
        }
    }
    if (HoldsStart(patch))
        AddStartLine(result);
    return result;
}

// Uses the coarse model at any distance, as a flat shadow shows little of the detail.
LitMesh Props::BuildShadows(const Patch& patch) const {
    LitMesh result;
    for (const Placed& thing : ListLandmarks(patch)) {
        result.Append(Coarse[thing.Part], [&](const MeshVertex& vertex) {
            const Vector point = thing.Matrix.TransformPoint(vertex.Position);
            // Height is taken from the thing's own foot, and parts below the foot count as 0, or
            // their shadow would move towards the sun. The spot found is for level land; its
            // height is then replaced by that of the real ground.
            Vector shadow = Style.ShadowOf(point, std::max(0.0F, point.Y - thing.Matrix.Translation.Y));
            shadow.Y = Circuit.GroundHeight(shadow);
            return LitVertex{shadow, ShadowTint};
        });
    }
    return result;
}

std::vector<Props::Placed> Props::ListLandmarks(const Patch& patch) const {
    std::vector<Placed> things;
    for (const Scenery* prop : patch.Props) {
        const Vector place = prop->Matrix.Translation;
        // Leans on the order of SceneryKind: the kinds up to Bush are plants, apart from Rock.
        const bool grown = prop->Kind <= SceneryKind::Bush && prop->Kind != SceneryKind::Rock;
        const float chance = Scatter(static_cast<int>(place.X), static_cast<int>(place.Z), 51);
        // Model parts are scaled from 100 to the prop's height, so 250 gives 2.5. The tone varies
        // plants alone: a chance of 0.5 gives 1.01, and Build applies its square to red, which
        // shifts the hue along with the brightness.
        things.push_back({KindNames[static_cast<std::size_t>(prop->Kind)],
                          prop->Matrix.ScaleLocal(VectorOne * (prop->Height / ModelHeight)),
                          grown && Circuit.Theme != TrackTheme::Snow ? 0.88F + 0.26F * chance : 1});
    }
    if (HoldsStart(patch)) {
        const Gate& line = Circuit.Gates.front();
        things.push_back({"StartGate", FitToRoad(line.Matrix, line.HalfWidth)});
    }
    return things;
}

std::vector<Props::Placed> Props::ListRoadside(const Patch& patch) const {
    std::vector<Placed> things;
    for (const std::size_t index : patch.Stretches) {
        const TrackSample& sample = Circuit.Samples[index];
        for (const float side : {-1.0F, 1.0F}) {
            const auto beside = [&](float away, float ahead) {
                const Vector point = sample.PointAt(side * (sample.HalfWidth + away)) + sample.Forward * ahead;
                return Vector{point.X, Circuit.GroundHeight(point), point.Z};
            };
            // Stretches begin at multiples of 4, so stakes stand at samples 0, 8, 16 and so on, at
            // every second stretch.
            if (index % (2 * Patch::SamplesInStretch) == 0)
                things.push_back({"Stake", Standing(beside(9, 0), sample.Forward)});
            for (int tuft = 0; tuft < TuftsInStretch; tuft++) {
                const auto chance = [&](int layer) {
                    // The side's sign and tuft + 1 make six different keys, -3 to -1 and 1 to 3.
                    // Without the + 1 the first tufts left and right would both have key 0 and
                    // mirror each other.
                    return Scatter(static_cast<int>(index), static_cast<int>(side) * (tuft + 1), layer);
                };
                // Squaring crowds the tufts towards the road: a chance of 0.5 lands 44.5 from its
                // edge, not 77.
                const Vector place = beside(12 + TuftedWidth * Square(chance(1)), 40 * chance(2));
                things.push_back(
                    {chance(3) < 0.25F ? "RareTuft" : "Tuft",
                     Standing(place, ForwardOf(chance(4) * 2 * Pi)).ScaleLocal(VectorOne * (0.7F + chance(5)))});
            }
        }
    }
    return things;
}

// Lays a chequered band of 20 by 3 squares over the road, centred on the start. With a half width
// of 70 a square measures 7, and the band runs from 10.5 before the line to 10.5 past it, so
// SampleAt is also asked for negative distances.
void Props::AddStartLine(LitMesh& target) const {
    constexpr int Columns = 20;
    constexpr int Rows = 3;
    constexpr float Lift = 0.3F;
    const float size = 2 * Circuit.Gates.front().HalfWidth / Columns;
    for (int row = 0; row < Rows; row++) {
        for (int column = -Columns / 2; column < Columns / 2; column++) {
            // A negative odd sum leaves -1, not 1, so the test has to be against 0 for the colours
            // to alternate left of the middle.
            const Color tint = Style.Daylight.OnMatt(Rgb((row + column) % 2 == 0 ? 0xF2F0EA : 0x26262B), VectorY);
            const auto corner = [&](int right, int ahead) {
                const TrackSample sample = Circuit.SampleAt((static_cast<float>(row + ahead) - Rows / 2.0F) * size);
                return LitVertex{sample.PointAt(static_cast<float>(column + right) * size) + VectorY * Lift, tint};
            };
            target.AddPolygon({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
    }
}

} // namespace Korvane::Desktop
