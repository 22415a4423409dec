#pragma once

#include "Desktop/Sdl.h"
#include "Host/FileService.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>

namespace Korvane::Desktop {

struct FontFace {
    std::string Name;
    std::string Path;
    float Size = 0; ///< In units of the virtual screen.
};

/// The fonts of a font list. A list or a font that is missing or broken throws `HostError`.
class FontBook {
public:
    FontBook(const FileSystem& files, std::string_view listName);

    /// The first font for the empty name, and null for one that the list lacks.
    const FontFace* Find(std::string_view name) const;
    /// With an outline, the font draws a line of that width along its letters' edges. Good until the next call.
    TTF_Font& Open(const FontFace& face, int pixels, int outline = 0);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    Library Ttf;
    std::vector<FontFace> Faces;
    std::map<std::tuple<std::string, int, int>, Owned<TTF_Font, TTF_CloseFont>> Opened;
};

} // namespace Korvane::Desktop
