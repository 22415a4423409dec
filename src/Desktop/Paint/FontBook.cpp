/*
 * Reads a font list, finds each listed file among the installed fonts, and opens faces on demand.
 * The folders are scanned once, during construction, and every listed font must be found then,
 * though it is not opened until asked for. Open fonts are cached by path, pixel size and outline.
 */
#include "Desktop/Paint/FontBook.h"

#include "Host/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>

namespace Korvane::Desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
/// Each open font holds a file and the glyphs that it has drawn.
constexpr std::size_t MostOpenFonts = 96;

/// Paths by file name.
std::map<std::string, std::string> ListInstalledFonts() {
    // A folder that cannot be read ends its loop without an exception. When two files share a
    // name, the first one found stays, so the first folder takes precedence over the second.
    std::map<std::string, std::string> fonts;
    for (const std::string_view folder : FontFolders) {
        std::error_code error;
        for (fs::recursive_directory_iterator file(folder, fs::directory_options::skip_permission_denied, error), end;
             file != end; file.increment(error))
            fonts.emplace(file->path().filename(), file->path());
    }
    return fonts;
}

} // namespace

FontBook::FontBook(const FileSystem& files, std::string_view listName) {
    pugi::xml_document list;
    if (!list.load_string(files.Read(listName).value_or("").c_str()) || !list.child("Fonts").child("Font"))
        throw HostError("the font list " + std::string(listName) + " is missing or broken");

    const auto installed = ListInstalledFonts();
    for (const pugi::xml_node font : list.child("Fonts").children("Font")) {
        const std::string file = font.attribute("file").value();
        if (!installed.contains(file))
            throw HostError("the font " + file + " is not installed");
        // The list's order is kept, as `Find` gives the first face for an empty name and the first
        // match among duplicates.
        Faces.push_back({font.attribute("name").value(), installed.at(file), font.attribute("size").as_float()});
    }
}

const FontFace* FontBook::Find(std::string_view name) const {
    const auto face = std::ranges::find_if(
        Faces, [&](const FontFace& known) { return name.empty() || EqualIgnoringCase(known.Name, name); });
    return face == Faces.end() ? nullptr : &*face;
}

TTF_Font& FontBook::Open(const FontFace& face, int pixels, int outline) {
    const std::tuple key{face.Path, pixels, outline};
    if (const auto known = Opened.find(key); known != Opened.end())
        return *known->second;
    // A full cache is dropped whole: with 96 fonts open, a request for another closes them all.
    // This is why an earlier reference may not be used after a further call.
    if (Opened.size() >= MostOpenFonts)
        Opened.clear();

    Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(face.Path.c_str(), pixels));
    if (!font)
        FailWithSdlError("cannot open the font " + face.Path);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    // The outline is a setting of the open font itself, so the key includes it, and plain and
    // outlined letters get separate fonts.
    TTF_SetFontOutline(font.get(), outline);
    return *Opened.emplace(key, std::move(font)).first->second;
}

} // namespace Korvane::Desktop
