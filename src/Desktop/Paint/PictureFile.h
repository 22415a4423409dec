#pragma once

#include "Desktop/Sdl.h"
#include "Host/FileService.h"
#include "Host/ScreenGeometry.h"

#include <span>

namespace Korvane::Desktop {

/// The SVG or PNG file that a texture name stands for. One that is missing or broken throws `HostError`.
class PictureFile {
public:
    /// Tries the name as it stands, and then in each of the folders.
    PictureFile(const FileSystem& files, std::span<const std::string> folders, std::string_view name);

    Size GetSize() const { return NaturalSize; }
    bool IsScalable() const { return !Bitmap; }
    /// A scalable picture comes out at that width, any other at its own.
    Surface Render(int width) const;

private:
    void Load(std::string contents, const std::string& path);

    std::string Svg;
    Surface Bitmap;
    Size NaturalSize;
};

} // namespace Korvane::Desktop
