/*
 * Moves a line of text and two splatters over the HUD in three phases: they slide in, the text and
 * one splatter drift, then the splatters fade while the text sinks out of view. Play sets the
 * items up and spawns Animate on the input thread, which counts ticks and hands each phase its
 * progress. The phases keep no state of their own, so each step is worked out from the progress
 * alone.
 */
#include "Logic/Screens/PhotoCaption.h"

#include "Logic/Menu/Looks.h"

#include <algorithm>

namespace Korvane {
namespace {

constexpr int SlideTicks = 30;
constexpr int DriftTicks = 90;
constexpr int SinkTicks = 30;

// Where the caption stands, from the bottom left corner.
constexpr float AboveBottom = 150;
constexpr float ArrivalX = 20;
constexpr float DepartureX = 200;
constexpr float SplatterDrift = 40;

// The casts keep the fraction: tick 15 of 30 gives 0.5, where integer division would give 0.
float ShareOf(int tick, int ticks) {
    return static_cast<float>(tick) / static_cast<float>(ticks);
}

} // namespace

PhotoCaption::PhotoCaption(Core& engine, const ItemRef& hud)
    : Engine(engine), Text(hud->GetChild("Photo_Text")), SplatterTL(hud->GetChild("SplatterTL")),
      SplatterBR(hud->GetChild("SplatterBR")) {}

void PhotoCaption::Play(std::string_view text) {
    Text->SetText(text);
    for (const ItemRef& item : {Text, SplatterTL, SplatterBR})
        Show(item);
    // Puts the items at their starting places at once, before the thread's first tick.
    SlideIn(0);
    // The old thread has to stop first, or two of them would move the same items.
    Engine.InputThread.Stop(Animation);
    Animation = Engine.InputThread.Spawn(Lifetime, [this] { return Animate(); });
}

Thread PhotoCaption::Animate() {
    for (int tick = 1; tick <= SlideTicks; ++tick) {
        SlideIn(ShareOf(tick, SlideTicks));
        co_await Wait(1);
    }
    for (int tick = 1; tick <= DriftTicks; ++tick) {
        Drift(ShareOf(tick, DriftTicks));
        co_await Wait(1);
    }
    FadeTo(SplatterTL, Colors::Invisible, 1);
    FadeTo(SplatterBR, Colors::Invisible, 1);
    for (int tick = 1; tick <= SinkTicks; ++tick) {
        Sink(ShareOf(tick, SinkTicks));
        co_await Wait(1);
    }
}

void PhotoCaption::SlideIn(float progress) const {
    const float outside = 1 - progress;
    // Reaches 1 at tick 15 of 30, so this splatter arrives in half the time.
    const float twiceAsFar = std::min(2 * progress, 1.0f);
    Text->SetPosData({ArrivalX * progress, -AboveBottom, {outside, Anchor::Bottom}, Anchors::BottomLeft});
    SplatterTL->SetPosData({.Item = {outside, outside}, .Parent = Anchors::TopLeft});
    SplatterBR->SetPosData({.Item = {twiceAsFar, twiceAsFar}, .Parent = Anchors::BottomRight});
}

void PhotoCaption::Drift(float progress) const {
    Text->SetPos({DepartureX * progress, -AboveBottom});
    SplatterBR->SetPos({-SplatterDrift * progress, SplatterDrift * progress});
}

void PhotoCaption::Sink(float progress) const {
    const float left = 1 - progress;
    Text->SetPosData({DepartureX, -AboveBottom * left, {Anchor::Left, left}, Anchors::BottomLeft});
}

} // namespace Korvane
