// A ghost's run, "Replays/TRACK_N.ghostL", decoded and played as a race plays it.
#include "Runtime/World/GhostRun.h"
#include "Support/HeadlessGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane::Runtime;
    const auto run = GhostRun::Decode(Korvane::Fuzzing::AsText({data, size}));
    if (!run)
        return 0;
    const float duration = run->GetDuration();
    for (const float time : {-1.0F, 0.0F, duration / 3, duration / 2, duration, duration + 1})
        static_cast<void>(run->MatrixAt(time));
    GhostRun led = *run;
    led.LeadInto(*run);
    static_cast<void>(led.MatrixAt(duration));
    // What it encodes, it decodes again.
    if (!GhostRun::Decode(run->Encode()))
        __builtin_trap();
    return 0;
}
