#pragma once

#include "Desktop/Paint/VectorPicture.h"
#include "Desktop/Sdl.h"
#include "Host/FileService.h"
#include "Host/ScreenGeometry.h"

#include <span>

namespace Korvane::Desktop {

/// The SVG or PNG file that a texture name stands for. One that is missing or broken throws `HostError` with a line
/// that names the file and says why, and so does a PNG with a side longer than `longestSide` pixels, which no texture
/// could hold.
class PictureFile {
public:
    /// Tries the name as it stands, and then in each of the folders.
    PictureFile(const FileSystem& files, std::span<const std::string> folders, std::string_view name,
                float longestSide);

    Size GetSize() const { return NaturalSize; }
    bool IsScalable() const { return Vector.has_value(); }
    /// A scalable picture comes out at that width, and at the height its shape gives unless one is given: then it is
    /// stretched to fill that. Any other comes out at its own size.
    Surface Render(int width, int height = 0) const;

private:
    void Load(std::string contents, const std::string& path, float longestSide);
    void LoadBitmap(const std::string& contents, const std::string& path, float longestSide);

    std::optional<VectorPicture> Vector;
    Surface Bitmap;
    Size NaturalSize;
};

} // namespace Korvane::Desktop
