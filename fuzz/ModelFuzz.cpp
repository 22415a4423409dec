// A model placed in the save folder, built as the game builds a vehicle at each detail, with the shipped parts beside
// it to include.
#include "Desktop/World/Meshes/Model.h"
#include "Host/HostError.h"
#include "Support/HeadlessGame.h"
#include "Support/SaveFolderOverAssets.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    using Desktop::Detail;
    static const Fuzzing::SaveFolderOverAssets saves;
    saves.Write("Models/Fuzz.qvm", Fuzzing::AsText({data, size}));
    const Desktop::Paints paint{{"body", Desktop::Rgb(0xA60000)}, {"trim", Desktop::Rgb(0x14110F)}};
    for (const Detail level : {Detail::Close, Detail::Near, Detail::Far}) {
        try {
            Desktop::Model(saves.Files, "Models/Fuzz.qvm", {.Level = level, .Skin = 1, .Colors = paint});
        } catch (const HostError&) {
            // Refused with its file and line, as the game refuses it.
        }
    }
    return 0;
}
