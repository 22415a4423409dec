/*
 * Records rides as frames, stores them as raw bytes and plays them back smoothly. GhostTape hands
 * out runs of at least two frames that start at time 0 and rise from there, and Decode turns away
 * bytes that break these rules, because MatrixAt relies on them.
 */
#include "Runtime/World/GhostRun.h"

#include "Runtime/World/Geometry.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace Korvane::Runtime {
namespace {

struct Header {
    std::array<char, 4> Magic{'K', 'V', 'G', 'H'};
    std::uint32_t Version = 1;
    std::uint32_t FrameCount = 0;
};

static_assert(std::endian::native == std::endian::little && sizeof(Header) == 12 && sizeof(GhostFrame) == 40,
              "A ghost file is these structures as they lie in memory");

// At 60 steps a second this gives a frame every 0.05 seconds.
constexpr int StepsPerFrame = 3;
constexpr float SeamSeconds = 2;
constexpr float LongestRun = 36000;
constexpr float FarthestPlace = 1e5F;

/// Written so that a value that is not a number fails.
bool IsSound(const GhostFrame& frame) {
    // The cross product has a length near 1 when forward and up are about unit length and square
    // to each other, which gives Standing usable axes.
    return frame.Time < LongestRun && frame.Position.Length() < FarthestPlace &&
           std::abs(frame.Forward.Cross(frame.Up).Length() - 1) < 0.1F;
}

} // namespace

std::optional<GhostRun> GhostRun::Decode(std::string_view bytes) {
    Header header;
    if (bytes.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    // The count is checked against the bytes at hand before it sizes the vector. Three frames take
    // 3 * 40 = 120 bytes after the header.
    if (header.Magic != Header().Magic || header.Version != Header().Version || header.FrameCount < 2 ||
        bytes.size() != header.FrameCount * sizeof(GhostFrame))
        return std::nullopt;

    std::vector<GhostFrame> frames(header.FrameCount);
    std::memcpy(frames.data(), bytes.data(), bytes.size());
    // A least gap of half a step keeps the spans that MatrixAt divides by above zero.
    const auto tooClose = [](const auto& first, const auto& next) { return next.Time - first.Time < StepTime / 2; };
    if (frames.front().Time != 0 || !std::ranges::all_of(frames, IsSound) ||
        std::ranges::adjacent_find(frames, tooClose) != frames.end())
        return std::nullopt;
    return GhostRun(std::move(frames));
}

std::string GhostRun::Encode() const {
    const Header header{.FrameCount = static_cast<std::uint32_t>(Frames.size())};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes.append(reinterpret_cast<const char*>(Frames.data()), Frames.size() * sizeof(GhostFrame));
}

Matrix34 GhostRun::MatrixAt(float time) const {
    // The search skips the first and the last frame, so there is a frame on both sides of the
    // span. Times outside the run get its first or last pair, and the clamp below holds the pose
    // at the end.
    const auto to = std::ranges::upper_bound(Frames.begin() + 1, Frames.end() - 1, time, {}, &GhostFrame::Time);
    const auto from = to - 1;
    const float span = to->Time - from->Time;
    const float t = std::clamp((time - from->Time) / span, 0.0F, 1.0F);

    // A cubic through the frames, so that slow motion shows no corners.
    const auto pace = [&](auto first, auto last) {
        // Scales a move to the length of this span: over twice the time, half of it counts. At
        // either end of the run the span's own frame replaces the missing neighbour.
        return (last->Position - first->Position) * (span / (last->Time - first->Time));
    };
    const Vector leaving = pace(from == Frames.begin() ? from : from - 1, to);
    const Vector arriving = pace(from, to + 1 == Frames.end() ? to : to + 1);
    // The leaving and arriving terms vanish at t = 0 and t = 1, so the curve meets both frames
    // exactly.
    const Vector position = Mix(from->Position, to->Position, SmoothStep(0, 1, t)) + leaving * (t * Square(1 - t)) -
                            arriving * (Square(t) * (1 - t));
    return Standing(position, Mix(from->Forward, to->Forward, t), Mix(from->Up, to->Up, t));
}

void GhostRun::LeadInto(const GhostRun& next) {
    // A copy, since the loop moves the last frame as well.
    const GhostFrame end = Frames.back();
    const GhostFrame start = next.Frames.front();
    for (GhostFrame& frame : Frames) {
        // In a run of 10 seconds the share is 0 up to second 8, 0.5 at 9 and 1 at 10.
        const float share = SmoothStep(std::max(0.0F, end.Time - SeamSeconds), end.Time, frame.Time);
        frame.Position += (start.Position - end.Position) * share;
        frame.Forward += (start.Forward - end.Forward) * share;
        frame.Up += (start.Up - end.Up) * share;
    }
}

void GhostTape::Record(const Matrix34& matrix) {
    // Kept for steps that add no frame too, so that Cut can close the run at its true last step.
    Latest = {static_cast<float>(Steps) * StepTime, matrix.Translation, -matrix.Direction, matrix.Up};
    if (Steps++ % StepsPerFrame == 0)
        Frames.push_back(Latest);
}

std::optional<GhostRun> GhostTape::Cut() {
    if (Steps < 2)
        return std::nullopt;
    // Skipped when the last step was itself a frame, as two frames of equal time would leave a
    // span of zero.
    if (Frames.back().Time != Latest.Time)
        Frames.push_back(Latest);
    // The last matrix becomes step 0 of the next run, so the two runs join and the next matrix is
    // recorded at step 1.
    Latest.Time = 0;
    Steps = 1;
    return GhostRun(std::exchange(Frames, {Latest}));
}

} // namespace Korvane::Runtime
