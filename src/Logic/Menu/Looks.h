#pragma once

#include "Host/LayoutItem.h"
#include "Logic/Menu/Colors.h"

// The small changes of colour and place that screens and entries keep making.

namespace Korvane {

/// The points of an item that placements name.
namespace Anchors {
inline constexpr Point TopLeft{Anchor::Left, Anchor::Top};
inline constexpr Point TopCenter{Anchor::Center, Anchor::Top};
inline constexpr Point TopRight{Anchor::Right, Anchor::Top};
inline constexpr Point CenterLeft{Anchor::Left, Anchor::Center};
inline constexpr Point Center{Anchor::Center, Anchor::Center};
inline constexpr Point CenterRight{Anchor::Right, Anchor::Center};
inline constexpr Point BottomLeft{Anchor::Left, Anchor::Bottom};
inline constexpr Point BottomCenter{Anchor::Center, Anchor::Bottom};
inline constexpr Point BottomRight{Anchor::Right, Anchor::Bottom};
} // namespace Anchors

inline void Show(const ItemRef& item, bool shown = true) {
    item->SetColorImmediate(shown ? Colors::White : Colors::Invisible);
}

inline void Hide(const ItemRef& item) {
    Show(item, false);
}

/// Fades steadily. The rate stays set for the item's later fades.
inline void FadeTo(const ItemRef& item, Color color, float rate) {
    item->SetColorFade(FadeMode::Steady, rate);
    item->SetColor(color);
}

/// Sets the colour at once, and the rate of the item's later fades.
inline void StartAs(const ItemRef& item, Color color, float rate) {
    item->SetColorFade(FadeMode::Steady, rate);
    item->SetColorImmediate(color);
}

/// How the root item of an entry begins.
inline void RestDimmed(const ItemRef& root) {
    StartAs(root, Colors::Halfblack, 8);
}

/// How the texts of an entry begin.
inline void ShowText(const ItemRef& item, std::string_view text) {
    item->SetText(text);
    StartAs(item, Colors::White, 10);
}

/// Fades out softly over half a second.
inline void FadeAway(const ItemRef& item) {
    item->SetColorData(Colors::Invisible, {2, Interpolation::Sine});
}

/// Shows the item and lets it die away.
inline void FlashUp(const ItemRef& item, float speed) {
    Show(item);
    item->SetColorData(Colors::Invisible, {speed, Interpolation::QuarterSine});
}

} // namespace Korvane
