#include "Desktop/Paint/LayoutPainter.h"

#include "Desktop/Paint/Plate.h"
#include "Runtime/Machine.h"

#include <utility>

namespace Korvane::Desktop {
namespace {

/// Serves the screens that come before the game has named its own list.
constexpr std::string_view FirstFontList = "Fonts\\Fonts.xml";

/// An upright frame gets its edges on whole pixels, so that it is sharp and meets its neighbours without a seam.
Runtime::Frame ToPixels(const Runtime::Frame& frame, float scale) {
    const Point corner{frame.Corner.X * scale, frame.Corner.Y * scale};
    const Size extent{frame.Extent.Width * scale, frame.Extent.Height * scale};
    if (!frame.IsUpright())
        return {corner, frame.Across, {std::max(extent.Width, 1.0f), std::max(extent.Height, 1.0f)}};
    const auto snap = [](float value) { return std::floor(value + 0.5f); };
    const auto span = [&](float from, float length) { return std::max(snap(from + length) - snap(from), 1.0f); };
    return {.Corner = {snap(corner.X), snap(corner.Y)},
            .Extent = {span(corner.X, extent.Width), span(corner.Y, extent.Height)}};
}

} // namespace

LayoutPainter::LayoutPainter(Runtime::Machine& machine)
    : Host(machine), Sheet(machine.Files.All), Pictures(machine.Files.All, machine.Video.TextureDirs) {}

void LayoutPainter::Draw(const Runtime::DrawList& items, const Viewport& view) {
    if (std::exchange(Scale, view.Scale) != view.Scale)
        Pictures.Clear();
    if (std::exchange(FontRevision, Host.Texts.GetFontRevision()) != Host.Texts.GetFontRevision())
        LoadFonts();

    for (const Runtime::PlacedItem& item : items)
        Add(item);
    Sheet.Draw(view);

    Pictures.EndFrame();
    if (Texts)
        Texts->EndFrame();
    // Only now, since a console line changes the layouts.
    for (const std::string& problem : std::exchange(Problems, {}))
        Host.Console.Warn(problem);
}

void LayoutPainter::LoadFonts() {
    const std::string_view named = Host.Texts.GetFontList();
    const std::string_view list = named.empty() ? FirstFontList : named;
    FailedAssets.clear();
    Using(list, [&] { Texts = std::make_unique<TextPainter>(Host.Files.All, list); });
}

void LayoutPainter::Add(const Runtime::PlacedItem& item) {
    const Runtime::LayoutNode& node = *item.Node;
    const Runtime::Frame frame = ToPixels(item.Area, Scale);
    // What is set into the box must not change size with the rounding of its edges as it moves.
    Runtime::Frame box = frame;
    box.Extent = {std::ceil(item.Area.Extent.Width * Scale), std::ceil(item.Area.Extent.Height * Scale)};

    Sheet.SetClip({item.Clip.Left * Scale, item.Clip.Top * Scale, item.Clip.Width * Scale, item.Clip.Height * Scale});
    AddPlate(Sheet, node.Look.Plate, frame, item.Tint, Scale);
    if (!node.GetImage().empty())
        Using(node.GetImage(),
              [&] { Pictures.Add(Sheet, node.GetImage(), node.Look, box, node.Look.Ink * item.Tint); });
    if (!node.GetText().empty() && Texts)
        Using(node.GetFont(), [&] { Texts->Add(Sheet, node, box, item.Tint, Scale); });
}

void LayoutPainter::Using(std::string_view asset, const std::function<void()>& paint) {
    if (FailedAssets.contains(asset))
        return;
    try {
        paint();
    } catch (const HostError& error) {
        FailedAssets.emplace(asset);
        Problems.emplace_back(error.what());
    }
}

} // namespace Korvane::Desktop
