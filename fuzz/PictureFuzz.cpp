// A picture that a player puts in the save folder, SVG or PNG, read and drawn as the game's menus draw it.
#include "Desktop/Paint/PictureFile.h"
#include "Runtime/Files/NativeFileSystem.h"
#include "Support/HeadlessGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    static const Testing::TempFolder saves;
    static const Runtime::NativeFileSystem files(saves.Path);
    constexpr float LongestSide = 4096;

    const std::string_view bytes = Fuzzing::AsText({data, size});
    const std::string name = bytes.starts_with("\x89PNG") ? "Picture.png" : "Picture.svg";
    saves.Write(name, bytes);
    try {
        const Desktop::PictureFile picture(files, {}, "Picture.QVT", LongestSide);
        // As a menu draws a picture stretched over a box; one at its own shape is kept within the largest texture.
        picture.Render(384, 216);
    } catch (const HostError&) {
    }
    std::filesystem::remove(saves.Path / name);
    return 0;
}
