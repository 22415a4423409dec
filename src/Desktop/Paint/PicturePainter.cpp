#include "Desktop/Paint/PicturePainter.h"

namespace Korvane::Desktop {
namespace {

using Runtime::ImageFit;

constexpr int LongestWanted = 4096;
/// The first few sizes of a picture are drawn exactly. After that it is evidently changing size, and goes up in steps.
constexpr std::size_t ExactSizes = 3;
constexpr float SizeStep = 1.4f;

/// How large the whole picture comes out in the box.
Size Fit(Size picture, Size box, ImageFit fit) {
    if (fit == ImageFit::Stretch)
        return box;
    const auto [least, most] = std::minmax({box.Width / picture.Width, box.Height / picture.Height});
    const float scale = fit == ImageFit::Contain ? least : most;
    return {std::max(std::round(picture.Width * scale), 1.0f), std::max(std::round(picture.Height * scale), 1.0f)};
}

} // namespace

PicturePainter::PicturePainter(const FileSystem& files, const std::vector<std::string>& folders)
    : Files(files), Folders(folders),
      LongestSide(static_cast<float>(std::min(LongestWanted, Gl::LongestTextureSide()))) {}

const Gl::Texture& PicturePainter::Picture::GetTexture(float width, float longestSide) {
    const Size size = File.GetSize();
    const float widest = std::max(longestSide * std::min(size.Width / size.Height, 1.0f), 1.0f);
    if (!File.IsScalable())
        width = size.Width;
    else if (ByWidth.size() >= ExactSizes && !ByWidth.contains(static_cast<int>(width)))
        width = std::pow(SizeStep, std::ceil(std::log(width) / std::log(SizeStep)));
    const int pixels = static_cast<int>(std::clamp(width, 1.0f, widest));

    // At a shape that no whole number of pixels can keep, the picture is squeezed into the nearest that fits.
    const float height = static_cast<float>(pixels) * size.Height / size.Width;
    const int squeezed =
        height < 1 || height > longestSide ? static_cast<int>(std::clamp(height, 1.0f, longestSide)) : 0;
    if (!ByWidth.contains(pixels))
        ByWidth.emplace(pixels, MakeTexture(*File.Render(pixels, squeezed), !File.IsScalable()));
    return ByWidth.at(pixels);
}

void PicturePainter::Add(Canvas& canvas, std::string_view name, const Runtime::ItemTemplate& look,
                         const Runtime::Frame& frame, Color color) {
    Picture& picture =
        Pictures.Get(std::string(name), [&] { return Picture{PictureFile(Files, Folders, name, LongestSide)}; });
    const Size box = frame.Extent;
    const Size whole = Fit(picture.File.GetSize(), box, look.Fit);
    const Size shown{std::min(whole.Width, box.Width), std::min(whole.Height, box.Height)};
    const Rect area{std::floor((box.Width - shown.Width) / 2), std::floor((box.Height - shown.Height) / 2), shown.Width,
                    shown.Height};
    const Size part{shown.Width / whole.Width * (look.Mirrored ? -1 : 1), shown.Height / whole.Height};

    // A stretched picture is drawn large enough for the direction that it is stretched in.
    const float width =
        Fit(picture.File.GetSize(), whole, look.Fit == ImageFit::Stretch ? ImageFit::Cover : ImageFit::Stretch).Width;
    canvas.AddPicture(picture.GetTexture(width, LongestSide), frame.Inner(area), color,
                      {(1 - part.Width) / 2, (1 - part.Height) / 2, part.Width, part.Height});
}

} // namespace Korvane::Desktop
