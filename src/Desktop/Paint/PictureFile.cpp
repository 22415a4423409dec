/*
 * Looks for a picture at several paths and loads the first file it can read, as a vector picture
 * or as a bitmap. The constructor does both the search and the loading, so a finished object holds
 * exactly one of the two, with a size that has passed the check in Load. Render then draws from
 * that state without changing it.
 */
#include "Desktop/Paint/PictureFile.h"

#include "Host/Text.h"
#include "Runtime/Files/FileName.h"

#include <SDL_image.h>

namespace Korvane::Desktop {
namespace {

// The stream reads the bytes where they lie, so the contents must outlive it.
Owned<SDL_RWops, SDL_RWclose> OpenStream(const std::string& contents) {
    return Owned<SDL_RWops, SDL_RWclose>(SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size())));
}

/// The size that a PNG's header gives, or nothing when it has none.
Size MeasurePng(std::string_view contents) {
    // A PNG opens with 8 bytes of signature, then the 4-byte length and 4-byte name of its first
    // chunk. The name is therefore at 12, the width at 16 and the height at 20, which ends at 24.
    constexpr std::size_t HeaderEnd = 24;
    if (contents.size() < HeaderEnd || contents.substr(12, 4) != "IHDR")
        return {};
    // The highest byte comes first: 00 00 01 2C gives 256 + 44 = 300. The cast keeps a byte above
    // 127 from turning negative.
    const auto readNumber = [&](std::size_t at) {
        std::uint32_t number = 0;
        for (const char byte : contents.substr(at, 4))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return static_cast<float>(number);
    };
    return {readNumber(16), readNumber(20)};
}

} // namespace

PictureFile::PictureFile(const FileSystem& files, std::span<const std::string> folders, std::string_view name,
                         float longestSide) {
    std::vector<std::string> places{std::string(name)};
    for (const std::string& folder : folders)
        places.push_back(folder + '\\' + places.front());
    for (const std::string& place : places) {
        // An earlier place wins over a later one, and within a place the SVG over the PNG. The
        // first file that can be read ends the search even when it is broken, since Load then
        // throws.
        for (const std::string_view extension : {".svg", ".png"}) {
            const std::string path = Runtime::WithExtension(place, extension);
            if (auto contents = files.Read(path)) {
                Load(std::move(*contents), path, longestSide);
                return;
            }
        }
    }
    throw HostError("the picture " + places.front() + " is missing");
}

Surface PictureFile::Render(int width, int height) const {
    if (Vector)
        return Vector->Render(width, height);
    // The caller gets a copy that it owns, so the bitmap stays here for the next call.
    Surface surface(SDL_DuplicateSurface(Bitmap.get()));
    if (!surface)
        FailWithSdlError("cannot draw a picture");
    return surface;
}

void PictureFile::Load(std::string contents, const std::string& path, float longestSide) {
    if (path.ends_with(".svg")) {
        try {
            Vector.emplace(contents);
        } catch (const HostError& reason) {
            throw HostError("the picture " + path + " is broken: " + reason.what());
        }
        NaturalSize = Vector->GetSize();
    } else {
        LoadBitmap(contents, path, longestSide);
    }
    // LoadBitmap sets the size only when decoding worked, so its failures are reported here.
    // Callers also divide by both sides.
    if (NaturalSize.Width <= 0 || NaturalSize.Height <= 0)
        throw HostError("the picture " + path + " is broken");
}

void PictureFile::LoadBitmap(const std::string& contents, const std::string& path, float longestSide) {
    // Judged by its header, before a small file can decode into a picture that fills the memory.
    if (const Size declared = MeasurePng(contents); std::max(declared.Width, declared.Height) > longestSide)
        throw HostError("the picture " + path + " is larger than " + ToText(longestSide) + " pixels a side");
    // The temporary stream lives until the end of this full expression, and so outlasts the
    // decoding.
    if (Bitmap.reset(IMG_LoadPNG_RW(OpenStream(contents).get())); Bitmap)
        NaturalSize = {static_cast<float>(Bitmap->w), static_cast<float>(Bitmap->h)};
}

} // namespace Korvane::Desktop
