#pragma once

#include "Desktop/Paint/Canvas.h"
#include "Desktop/Paint/FrameCache.h"
#include "Desktop/Paint/PictureFile.h"
#include "Runtime/Layout/ItemTemplate.h"

namespace Korvane::Desktop {

/// Paints pictures by name, each SVG at its size on screen. One that cannot be had throws `HostError`.
class PicturePainter {
public:
    /// Needs the GL context.
    PicturePainter(const FileSystem& files, const std::vector<std::string>& folders);

    void Add(Canvas& canvas, std::string_view name, const Runtime::ItemTemplate& look, const Runtime::Frame& frame,
             Color color);
    void EndFrame() { Pictures.EndFrame(); }
    /// Forgets the sizes drawn so far.
    void Clear() { Pictures.Clear(); }

private:
    static constexpr int IdleFrames = 1800;

    struct Picture {
        PictureFile File;
        std::map<int, Gl::Texture> ByWidth;

        const Gl::Texture& GetTexture(float width, float longestSide);
    };

    const FileSystem& Files;
    const std::vector<std::string>& Folders;
    /// In pixels: the driver's limit, or less.
    const float LongestSide;
    FrameCache<std::string, Picture> Pictures{IdleFrames};
};

} // namespace Korvane::Desktop
