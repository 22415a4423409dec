#pragma once

#include "Host/Matrix34.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Runtime {

struct GhostFrame {
    float Time = 0; ///< Seconds since the first frame.
    Vector Position;
    Vector Forward;
    Vector Up;
};

/// A ride as timed transforms. It holds no lean, so a bike or a quad can play it.
class GhostRun {
public:
    /// None when the bytes are not a whole, sound run of this version.
    static std::optional<GhostRun> Decode(std::string_view bytes);
    std::string Encode() const;

    float GetDuration() const { return Frames.back().Time; }
    /// Stands still before the start and after the end.
    Matrix34 MatrixAt(float time) const;
    /// Bends the last seconds so that the run ends where the next one starts.
    void LeadInto(const GhostRun& next);

private:
    friend class GhostTape;
    explicit GhostRun(std::vector<GhostFrame> frames) : Frames(std::move(frames)) {}

    std::vector<GhostFrame> Frames; ///< At least two, in rising time.
};

/// Collects a vehicle's matrices, one each physics step, into runs.
class GhostTape {
public:
    void Record(const Matrix34& matrix);
    /// The run since the last cut, whose end starts the next. None when it has no length yet.
    std::optional<GhostRun> Cut();

private:
    std::vector<GhostFrame> Frames;
    GhostFrame Latest;
    int Steps = 0;
};

} // namespace Korvane::Runtime
