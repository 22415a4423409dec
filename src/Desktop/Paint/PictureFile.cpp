#include "Desktop/Paint/PictureFile.h"

#include "Host/Text.h"
#include "Runtime/Files/FileName.h"

#include <SDL_image.h>
#include <pugixml.hpp>

#include <sstream>

namespace Korvane::Desktop {
namespace {

Owned<SDL_RWops, SDL_RWclose> OpenStream(const std::string& contents) {
    return Owned<SDL_RWops, SDL_RWclose>(SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size())));
}

/// Nothing when the text is no SVG.
Size MeasureSvg(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str()))
        return {};
    const pugi::xml_node svg = document.child("svg");
    Rect box{0, 0, svg.attribute("width").as_float(), svg.attribute("height").as_float()};
    std::istringstream(svg.attribute("viewBox").value()) >> box.Left >> box.Top >> box.Width >> box.Height;
    return {box.Width, box.Height};
}

/// The size that a PNG's header gives, or nothing when it has none.
Size MeasurePng(std::string_view contents) {
    constexpr std::size_t HeaderEnd = 24;
    if (contents.size() < HeaderEnd || contents.substr(12, 4) != "IHDR")
        return {};
    const auto readNumber = [&](std::size_t at) {
        std::uint32_t number = 0;
        for (const char byte : contents.substr(at, 4))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return static_cast<float>(number);
    };
    return {readNumber(16), readNumber(20)};
}

/// The picture drawn into a box of that size, whatever its own shape.
std::string Stretched(const std::string& text, Size natural, int width, int height) {
    pugi::xml_document document;
    document.load_string(text.c_str());
    pugi::xml_node svg = document.child("svg");
    if (!svg.attribute("viewBox"))
        svg.append_attribute("viewBox") = ("0 0 " + ToText(natural.Width) + ' ' + ToText(natural.Height)).c_str();
    for (const auto& [name, value] :
         {std::pair{"width", std::to_string(width)}, std::pair{"height", std::to_string(height)},
          std::pair{"preserveAspectRatio", std::string("none")}}) {
        svg.remove_attribute(name);
        svg.append_attribute(name) = value.c_str();
    }
    std::ostringstream stretched;
    document.save(stretched, "", pugi::format_raw);
    return stretched.str();
}

} // namespace

PictureFile::PictureFile(const FileSystem& files, std::span<const std::string> folders, std::string_view name,
                         float longestSide) {
    std::vector<std::string> places{std::string(name)};
    for (const std::string& folder : folders)
        places.push_back(folder + '\\' + places.front());
    for (const std::string& place : places) {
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
    const std::string svg = Bitmap || height == 0 ? Svg : Stretched(Svg, NaturalSize, width, height);
    Surface surface(Bitmap ? SDL_DuplicateSurface(Bitmap.get()) : IMG_LoadSizedSVG_RW(OpenStream(svg).get(), width, 0));
    if (!surface)
        FailWithSdlError("cannot draw a picture");
    return surface;
}

void PictureFile::Load(std::string contents, const std::string& path, float longestSide) {
    if (path.ends_with(".svg")) {
        Svg = std::move(contents);
        NaturalSize = MeasureSvg(Svg);
    } else {
        LoadBitmap(contents, path, longestSide);
    }
    if (NaturalSize.Width <= 0 || NaturalSize.Height <= 0)
        throw HostError("the picture " + path + " is broken");
}

void PictureFile::LoadBitmap(const std::string& contents, const std::string& path, float longestSide) {
    // Judged by its header, before a small file can decode into a picture that fills the memory.
    if (const Size declared = MeasurePng(contents); std::max(declared.Width, declared.Height) > longestSide)
        throw HostError("the picture " + path + " is larger than " + ToText(longestSide) + " pixels a side");
    if (Bitmap.reset(IMG_LoadPNG_RW(OpenStream(contents).get())); Bitmap)
        NaturalSize = {static_cast<float>(Bitmap->w), static_cast<float>(Bitmap->h)};
}

} // namespace Korvane::Desktop
