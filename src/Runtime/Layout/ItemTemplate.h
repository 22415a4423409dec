#pragma once

#include "Host/Color.h"
#include "Host/ScreenGeometry.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvane::Runtime {

/// A width or a height.
struct Length {
    float Share = 1; ///< Of the parent's.
    float Units = 0;
    bool FitsContent = false; ///< Reaches as far as the children do, in place of the share.
};

/// The shape that an item paints behind its picture and its text.
struct PlateStyle {
    std::vector<Color> Fill; ///< Evenly spaced stops of a gradient; empty for no fill.
    bool FillsAcross = false;
    float Slant = 0; ///< How far the top edge lies to the right of the bottom edge.
    float Radius = 0;
    std::optional<Color> Border;
    float BorderWidth = 2;
};

enum class ImageFit { Contain, Cover, Stretch };

struct TextStyle {
    std::optional<float> FontSize; ///< None for the font's own.
    Point Align{Anchor::Left, Anchor::Center};
    bool Wraps = false;
    bool Shrinks = true;
    bool UpperCase = false;
    bool ColorCodes = false;
    std::optional<Color> Outline;
    std::optional<Color> Shadow;
};

enum class PointerRole {
    Normal,
    Watch,  ///< Also hears the events that items inside it handle.
    Block,  ///< Keeps the pointer from what lies behind it, even without a handler.
    Ignore, ///< The pointer passes through it and through everything inside it.
};

/// An item as its layout file describes it.
struct ItemTemplate {
    std::string Name;
    Placement Place;
    std::optional<Point> Pivot; ///< Takes the place of the item's own anchor.
    Length Width;
    Length Height;
    float Rotation = 0; ///< Radians, clockwise.
    bool Clips = false;
    PointerRole Pointer = PointerRole::Normal;

    Color Tint; ///< The colour that the game sets, before it does.
    bool TakesTint = true;
    PlateStyle Plate;
    Color Ink; ///< Of the picture and the text.

    std::string Image;
    ImageFit Fit = ImageFit::Contain;
    bool Mirrored = false;

    bool ShowsText = false;
    std::string Text;
    bool TextIsKey = false;
    std::string Font;
    TextStyle Lettering;

    std::vector<ItemTemplate> Children;
};

struct LayoutTemplate {
    std::string File;
    ItemTemplate Root;
};

} // namespace Korvane::Runtime
