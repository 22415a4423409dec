/*
 * Rides the ghosts of every track and writes each lap to a file of its own. A job takes one track,
 * loads its stage once and uses it for all the ghost slots.
 */
#include "Apps/Bake/Bakery.h"
#include "Runtime/World/GhostLaps.h"
#include "Runtime/World/TrackFile.h"

namespace Korvane::Bake {

void BakeGhosts(Bakery& bakery) {
    using namespace Runtime;
    const std::vector<std::string> tracks = ListTracks(bakery.Assets);
    RunInParallel(tracks.size(), [&](std::size_t index) {
        const Stage stage = LoadStage(bakery.Assets, tracks[index]);
        for (int slot = FirstGhostSlot; slot <= LastGhostSlot; slot++) {
            // Laps count from 1 again in each slot.
            int lap = 1;
            for (const GhostRun& run : RideGhostLaps(bakery.Assets, stage, slot))
                bakery.Write(GhostFileName(tracks[index], slot, lap++), run.Encode());
        }
    });
}

} // namespace Korvane::Bake
