/*
 * Turns what a game draws into plain text that can be compared as a whole. Each drawn item becomes
 * one line, put together from its name, its looks and its placing, with numbers and colours
 * rounded on the way. A ScreenRecord drives the game as well as describing it: `At` runs frames up
 * to a tick before noting the screen, and `Then` runs commands and moves `Start`, the time from
 * which ticks are counted.
 */
#include "Support/ScreenRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace Korvane::Testing {
namespace {

/// To a tenth of a unit, which hides the last bits that optimising may change.
std::string Number(float value) {
    char text[32];
    // Adding 0.0f turns a negative zero into a plain one: -0.04 rounds to -0, which would
    // otherwise print as "-0.0". A whole number then loses its ".0", so 12.0 becomes "12" while
    // 12.5 stays.
    std::snprintf(text, sizeof text, "%.1f", std::round(value * 10) / 10 + 0.0f);
    std::string written = text;
    if (written.ends_with(".0"))
        written.resize(written.size() - 2);
    return written == "-0" ? "0" : written;
}

std::string Hex(Color color) {
    const auto byte = [](float channel) {
        // Clamping keeps each channel to two hex digits even when a product of colours goes above
        // 1. A channel of 0.5 gives 127.5, rounded to 128, or "80".
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    char text[16];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", byte(color.R), byte(color.G), byte(color.B), byte(color.A));
    return text;
}

std::string NameOf(const Runtime::LayoutNode& node) {
    if (!node.Look.Name.empty())
        return node.Look.Name;
    // An item without a name borrows that of its nearest named ancestor, in brackets to tell it
    // from the ancestor's own line.
    for (const Runtime::LayoutNode* above = node.GetParent(); above; above = above->GetParent())
        if (!above->Look.Name.empty())
            return "(in " + above->Look.Name + ")";
    return "(unnamed)";
}

std::string Shown(const Runtime::PlacedItem& item) {
    const Runtime::LayoutNode& node = *item.Node;
    std::string shown;
    if (!node.GetText().empty()) {
        shown += " \"" + std::string(node.GetText()) + "\"";
        if (node.Look.Lettering.UpperCase)
            shown += " caps";
        if (!node.GetFont().empty())
            shown += " font " + std::string(node.GetFont());
    }
    if (!node.GetImage().empty())
        shown += " picture " + std::string(node.GetImage());
    // The ink is noted only where there is text or a picture. An item with just a plate or border
    // has those colours listed instead, each multiplied by the item's tint too.
    if (!node.GetText().empty() || !node.GetImage().empty())
        shown += " colour " + Hex(node.Look.Ink * item.Tint);
    const Runtime::PlateStyle& plate = node.Look.Plate;
    if (!plate.Fill.empty()) {
        shown += " plate";
        for (const Color stop : plate.Fill)
            shown += ' ' + Hex(stop * item.Tint);
    }
    if (plate.Border)
        shown += " border " + Hex(*plate.Border * item.Tint);
    return shown;
}

std::string Placing(const Runtime::PlacedItem& item) {
    const Runtime::Frame& area = item.Area;
    std::string placing = " at " + Number(area.Corner.X) + ',' + Number(area.Corner.Y) + " size " +
                          Number(area.Extent.Width) + 'x' + Number(area.Extent.Height);
    // The angle is that of the `Across` vector in degrees: (0, 1) gives "turned 90".
    if (!area.IsUpright())
        placing += " turned " + Number(std::atan2(area.Across.Y, area.Across.X) * 180 / std::numbers::pi_v<float>);
    const Rect bounds = area.GetBounds();
    const Rect visible = item.GetVisibleArea();
    if (visible != bounds)
        placing += " cut to " + Number(visible.Left) + ',' + Number(visible.Top) + ' ' + Number(visible.Width) + 'x' +
                   Number(visible.Height);
    return placing;
}

} // namespace

std::string DescribeScreen(const Runtime::DrawList& items) {
    std::string text;
    for (const Runtime::PlacedItem& item : items)
        text += NameOf(*item.Node) + Shown(item) + Placing(item) + '\n';
    return text;
}

ScreenRecord::ScreenRecord(TestGame& game, std::string_view heading)
    : Game(game), Start(game.Host.GetTime()), Text("# " + std::string(heading) + '\n') {}

// Equal ticks are allowed: at tick 30, asking for 30 again runs no frames and notes the screen
// once more.
void ScreenRecord::At(std::initializer_list<int> ticks) {
    for (const int tick : ticks) {
        if (tick < GetTick())
            throw std::invalid_argument("the moment " + std::to_string(tick) + " has passed");
        Game.Frames(tick - GetTick());
        Text += "\n## tick " + std::to_string(tick) + '\n' + DescribeScreen(Game.Host.Layouts.GetDrawList());
    }
}

void ScreenRecord::Then(std::string_view commands, std::string_view heading) {
    Game.Run(commands);
    // Taken after the commands have run, so the frames they used up do not count and the new
    // heading starts at tick 0.
    Start = Game.Host.GetTime();
    Text += "\n# " + std::string(heading) + '\n';
}

int ScreenRecord::GetTick() const {
    // Rounded, since a quotient of floating-point times may come out as 29.9999, which a bare cast
    // would turn into 29.
    return static_cast<int>(std::lround((Game.Host.GetTime() - Start) / Runtime::StepSeconds));
}

} // namespace Korvane::Testing
