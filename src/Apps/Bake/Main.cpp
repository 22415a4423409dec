/*
 * Makes the one kind of data that the command line names, by finding its function in a table and
 * handing it a bakery that reads the assets and writes to the generated folder. The program
 * returns 0 when done, 1 after an exception and 2 for an unknown kind.
 */
#include "Apps/Bake/Bakery.h"
#include "Runtime/Files/DataFolders.h"

#include <iostream>

namespace Korvane::Bake {
namespace {

struct Kind {
    std::string_view Name;
    void (*Make)(Bakery&);
};

/// Each also has a `korvane_bake` line in CMakeLists.txt, which lists its sources.
constexpr std::array Kinds{
    Kind{"sounds", BakeSounds},
    Kind{"ghosts", BakeGhosts},
    Kind{"pictures", BakeRacePictures},
};

int Run(std::string_view name) {
    const auto kind = std::ranges::find(Kinds, name, &Kind::Name);
    if (kind == Kinds.end()) {
        std::cerr << "usage: korvane-bake KIND, which is one of:";
        for (const Kind& known : Kinds)
            std::cerr << ' ' << known.Name;
        std::cerr << '\n';
        return 2;
    }
    Bakery bakery(Runtime::AssetFolder(), Runtime::GeneratedFolder());
    kind->Make(bakery);
    return 0;
}

} // namespace
} // namespace Korvane::Bake

int main(int count, char** arguments) {
    try {
        // The count includes the program's own name, so 2 means exactly one argument.
        return Korvane::Bake::Run(count == 2 ? arguments[1] : "");
    } catch (const std::exception& failure) {
        std::cerr << "korvane-bake: " << failure.what() << '\n';
        return 1;
    }
}
