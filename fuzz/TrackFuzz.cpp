// A track, "Tracks/NAME.xml", loaded as the race loads its scene.
#include "Host/HostError.h"
#include "Runtime/Files/NativeFileSystem.h"
#include "Runtime/World/Stage.h"
#include "Support/HeadlessGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    static const Testing::TempFolder folder;
    folder.Write("Tracks/Fuzz.xml", Fuzzing::AsText({data, size}));
    try {
        static_cast<void>(Runtime::LoadStage(Runtime::NativeFileSystem(folder.Path), "Fuzz"));
    } catch (const HostError&) {
        // Refused, as the game refuses a malformed track.
    }
    return 0;
}
