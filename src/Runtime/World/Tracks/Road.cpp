/*
 * Turns the polygon of a plan into a closed road of evenly spaced samples. The corners become legs
 * of a straight and an arc, the legs are sampled, and height, bank and racing line are smoothed
 * round the loop. Features are added after smoothing so that ramps and rollers keep their shape,
 * and gates come last so that they stand at the final height. Legs measure distance from the start
 * of the first leg but the track measures it from the line, half a straight later, so BuildRoad
 * converts between the two.
 */
#include "Runtime/World/Geometry.h"
#include "Runtime/World/Tracks/TrackPlan.h"

#include <stdexcept>

namespace Korvane::Runtime {
namespace {

constexpr float SampleSpacing = 10;
constexpr float GateSpacing = 2400;
constexpr int FewestGates = 4;

constexpr float RampLength = 130;
constexpr float RampBackLength = 70;
constexpr float RollerLength = 150;
constexpr int RollerCount = 3;

/// The racing line leaves room for the seven lanes of the ghosts on the narrowest road.
constexpr float RacingLineSwing = 20;
constexpr float FullSwingRadius = 500;
constexpr float PhotoInset = 7;

/// A straight and the arc that follows it.
struct Leg {
    Vector Start;
    float Heading = 0;
    float Distance = 0; ///< Of its start, from the start of the first leg.
    float Straight = 0;
    float Arc = 0;
    float Curvature = 0;

    float End() const { return Distance + Straight + Arc; }
    float Apex() const { return End() - Arc / 2; }
};

/// Leg i leads up to corner i and round it.
std::vector<Leg> FitLegs(const std::vector<PlannedCorner>& corners) {
    const std::size_t count = corners.size();
    const auto side = [&](std::size_t i) {
        return Level(corners[i % count].Position - corners[(i + count - 1) % count].Position);
    };
    const auto turn = [&](std::size_t i) { return WrapAngle(HeadingOf(side(i + 1)) - HeadingOf(side(i))); };
    // The length an arc takes from each of the two sides that meet at its corner. With radius 100
    // and a right-angled turn it is 100, so a side of 400 between two such corners keeps a
    // straight of 200.
    const auto cutBack = [&](std::size_t i) { return corners[i].Radius * std::abs(std::tan(turn(i) / 2)); };

    std::vector<Leg> legs;
    for (std::size_t i = 0; i < count; i++) {
        const std::size_t previous = (i + count - 1) % count;
        const float straight = side(i).Length() - cutBack(previous) - cutBack(i);
        // Written as a negation so that a NaN, which fails any comparison, is rejected as well.
        if (!(straight > 0))
            throw std::invalid_argument("corner " + std::to_string(i + 1) + " is too near the one before it");
        // Curvature takes only its sign from the turn and is never zero, even where corners lie in
        // line and the arc has no length. SampleLeg relies on this when it divides by it.
        legs.push_back({.Start = Level(corners[previous].Position) + side(i).Normalize() * cutBack(previous),
                        .Heading = HeadingOf(side(i)),
                        .Distance = legs.empty() ? 0 : legs.back().End(),
                        .Straight = straight,
                        .Arc = corners[i].Radius * std::abs(turn(i)),
                        .Curvature = std::copysign(1 / corners[i].Radius, turn(i))});
    }
    return legs;
}

TrackSample SampleLeg(const Leg& leg, float distance) {
    const float intoArc = std::max(0.0F, distance - leg.Distance - leg.Straight);
    const Vector entry = ForwardOf(leg.Heading);
    const Vector forward = ForwardOf(leg.Heading + intoArc * leg.Curvature);
    // On the straight both right vectors are equal and the second term vanishes. On the arc it
    // leads from the end of the straight to the centre and back out along the turned radius.
    return {.Position = leg.Start + entry * (distance - leg.Distance - intoArc) +
                        (RightOf(entry) - RightOf(forward)) / leg.Curvature,
            .Forward = forward,
            .Right = RightOf(forward),
            .Curvature = intoArc > 0 ? leg.Curvature : 0};
}

/// Height and width run evenly from one apex to the next.
TrackSample SamplePlan(const TrackPlan& plan, const std::vector<Leg>& legs, float distance) {
    const float length = legs.back().End();
    const std::size_t count = legs.size();
    std::size_t leg = 0;
    while (leg + 1 < count && legs[leg].End() < distance)
        leg++;
    const std::size_t from = distance < legs[leg].Apex() ? (leg + count - 1) % count : leg;
    const std::size_t to = (from + 1) % count;
    // Adding the length before the remainder carries the measure across the start of the loop.
    // With length 1000 and apexes at 900 and 200, distance 50 is 150 past the first apex of 300
    // between them, a share of 0.5.
    const auto sinceApex = [&](float place) { return std::fmod(place - legs[from].Apex() + length, length); };
    const float share = sinceApex(distance) / sinceApex(legs[to].Apex());

    TrackSample sample = SampleLeg(legs[leg], distance);
    sample.Position.Y = Mix(plan.Corners[from].Position.Y, plan.Corners[to].Position.Y, share);
    sample.HalfWidth = Mix(plan.Corners[from].Width, plan.Corners[to].Width, share) / 2;
    // The sign is opposite to the curvature because bank is the rise towards the right: in a
    // right-hand bend the right, inner edge lies lower.
    sample.Bank = sample.Curvature == 0 ? 0 : -std::copysign(plan.Corners[leg].Bank, sample.Curvature);
    // Arcs of radius 500 or less get the full swing of 20 towards the inside; one of radius 1000
    // gets 10.
    sample.RacingLine = std::clamp(sample.Curvature * FullSwingRadius, -1.0F, 1.0F) * RacingLineSwing;
    return sample;
}

/// Takes the steps and kinks out of one value of the samples, by two running averages.
template <typename Access>
void Smooth(std::vector<TrackSample>& samples, std::size_t reach, Access value) {
    const std::size_t count = samples.size();
    const std::size_t window = 2 * reach + 1;
    for (int pass = 0; pass < 2; pass++) {
        // Running totals give each average as one subtraction, and they are complete before the
        // first value is overwritten. They reach a window past the end because the road is a loop.
        // The second pass rounds the kinks that the first leaves where a step became a ramp.
        std::vector<double> sums{0};
        for (std::size_t i = 0; i < count + window; i++)
            sums.push_back(sums.back() + value(samples[i % count]));
        for (std::size_t i = 0; i < count; i++)
            value(samples[(i + reach) % count]) =
                static_cast<float>((sums[i + window] - sums[i]) / static_cast<double>(window));
    }
}

/// From 0 to 1, `along` units past the lip.
float JumpProfile(float along) {
    // The rise starts gently and is steepest at the lip: half way up the ramp it has reached about
    // 0.33. Without the lower bound of 0, points before the ramp would raise a negative number to
    // a fraction and yield NaN.
    if (along < 0)
        return std::pow(std::max(0.0F, 1 + along / RampLength), 1.6F);
    return 1 - SmoothStep(0, RampBackLength, along);
}

float RollersProfile(float along) {
    // Three humps of 50 units each, centred on the feature. The clamp stops at whole waves, where
    // the sine is zero, so the road is level outside them.
    const float waves = std::clamp(along / RollerLength + RollerCount / 2.0F, 0.0F, float{RollerCount});
    return Square(std::sin(waves * Pi));
}

void AddFeature(Track& track, const PlannedFeature& feature, float distance) {
    const bool photo = feature.Kind == FeatureKind::PhotoLeft || feature.Kind == FeatureKind::PhotoRight;
    const float side = feature.Kind == FeatureKind::PhotoLeft ? -1 : 1;
    for (std::size_t i = 0; i < track.Samples.size(); i++) {
        TrackSample& sample = track.Samples[i];
        const float along = track.DistanceBetween(distance, static_cast<float>(i) * track.GetSpacing());
        if (photo) {
            // The racing line swerves away, so that only a rider who means to gets photographed.
            sample.RacingLine = Mix(-side * RacingLineSwing, sample.RacingLine, SmoothStep(150, 550, std::abs(along)));
        } else {
            // The rise is added both to the height and to JumpHeight, so that later steps can
            // subtract it to find the ground beneath. Overlapping features add up.
            const float rise =
                feature.Height * (feature.Kind == FeatureKind::Jump ? JumpProfile(along) : RollersProfile(along));
            sample.JumpHeight += rise;
            sample.Position.Y += rise;
        }
    }
    if (photo) {
        const TrackSample sample = track.SampleAt(distance);
        track.PhotoSpots.push_back(Standing(sample.PointAt(side * (sample.HalfWidth - PhotoInset)), sample.Forward));
    }
}

void AddGates(Track& track) {
    // A length of 12000 gives five gates, and short tracks still get four. Gate 0 is on the line.
    const int count = std::max(FewestGates, static_cast<int>(std::lround(track.Length / GateSpacing)));
    for (int i = 0; i < count; i++) {
        const float distance = track.Length * static_cast<float>(i) / static_cast<float>(count);
        const TrackSample sample = track.SampleAt(distance);
        track.Gates.push_back({Standing(sample.Position, sample.Forward), sample.HalfWidth, distance});
    }
}

} // namespace

void BuildRoad(Track& track, const TrackPlan& plan) {
    const std::vector<Leg> legs = FitLegs(plan.Corners);
    const float line = legs.front().Straight / 2;
    track.Length = legs.back().End();
    track.Samples.resize(static_cast<std::size_t>(track.Length / SampleSpacing));
    for (std::size_t i = 0; i < track.Samples.size(); i++)
        track.Samples[i] =
            SamplePlan(plan, legs, std::fmod(line + static_cast<float>(i) * track.GetSpacing(), track.Length));

    Smooth(track.Samples, 22, [](TrackSample& sample) -> float& { return sample.Position.Y; });
    Smooth(track.Samples, 14, [](TrackSample& sample) -> float& { return sample.Bank; });
    Smooth(track.Samples, 25, [](TrackSample& sample) -> float& { return sample.RacingLine; });

    for (const PlannedFeature& feature : plan.Features) {
        // Leg i ends at corner i, so the straight after a corner belongs to the next leg, and
        // after the last corner to leg 0. There a share below 0.5 gives a negative distance,
        // before the line.
        const Leg& leg = legs[(feature.Corner + 1) % legs.size()];
        AddFeature(track, feature, leg.Distance + leg.Straight * feature.Share - line);
    }
    AddGates(track);
}

} // namespace Korvane::Runtime
