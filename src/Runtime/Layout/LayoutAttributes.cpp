/*
 * Turns the text of layout attributes into fields of an `ItemTemplate`. `ApplyAttribute` finds the
 * name in a table and hands the text, wrapped with the theme in a `Value`, to the entry's
 * function, which reads it as the type its field takes. `ExpandStyles` and `ParseColor` use the
 * same reader, so style lists and opacities follow the same rules. Text that does not fit ends in
 * an `std::invalid_argument` that quotes it but knows no file or line. Nothing is kept between
 * calls.
 */
#include "Runtime/Layout/LayoutAttributes.h"

#include <algorithm>
#include <charconv>
#include <numbers>
#include <stdexcept>

namespace Korvane::Runtime {
namespace {

/// Quotes the start of a long value only, since the console keeps each of its lines whole.
[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    // A value of 61 characters is already cut: its first 60 are shown, followed by "...".
    constexpr std::size_t MostQuoted = 60;
    const std::string quoted =
        text.size() > MostQuoted ? std::string(text.substr(0, MostQuoted)) + "..." : std::string(text);
    throw std::invalid_argument('"' + quoted + "\" is not " + std::string(expected));
}

/// A colour of the theme or "#rrggbb".
Color ParseOpaqueColor(std::string_view text, const Theme& theme) {
    // The theme is asked first, whatever the text looks like. A colour found there keeps the
    // opacity it was defined with.
    if (const auto named = theme.Colors.find(text); named != theme.Colors.end())
        return named->second;

    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so that reading `text[0]` is valid. Parsing must also stop
    // exactly at the end: "#12g456" stops at the "g" and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        Refuse(text, "a colour");
    // "#ff8000" gives 0xff / 255 = 1 for red, 0x80 / 255 = 0.502 for green and 0 for blue.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0)};
}

/// The text of an attribute, read as whatever the attribute takes.
struct Value {
    // Both members only refer to what the caller owns, so a `Value` must not outlive the text or
    // the theme.
    std::string_view Text;
    const Theme& Names;

    std::vector<Value> Words() const {
        std::vector<Value> words;
        // Trimming before each step keeps a word from being empty, which would stop the loop from
        // advancing. "10  20" gives "10", then the rest "  20" is trimmed to "20". Without a
        // further space `find` returns `npos`, and the word takes all that is left.
        for (std::string_view rest = Trim(Text); !rest.empty(); rest = Trim(rest.substr(words.back().Text.size())))
            words.push_back({rest.substr(0, rest.find(' ')), Names});
        return words;
    }

    std::pair<Value, Value> Pair() const {
        const std::vector<Value> words = Words();
        if (words.size() != 2)
            Refuse(Text, "two values");
        return {words[0], words[1]};
    }

    template <typename Choice>
    Choice OneOf(std::initializer_list<std::pair<std::string_view, Choice>> choices) const {
        // Collects the names passed over, so that a failure can list every choice: "yes" read as a
        // flag is reported as not "one of true, false". The comparison is case-sensitive.
        std::string names;
        for (const auto& [name, choice] : choices) {
            if (name == Text)
                return choice;
            names.append(names.empty() ? "one of " : ", ").append(name);
        }
        Refuse(Text, names);
    }

    bool AsFlag() const { return OneOf<bool>({{"true", true}, {"false", false}}); }
    Color AsColor() const { return ParseColor(Text, Names); }
    std::optional<Color> AsOptionalColor() const { return Text == "none" ? std::nullopt : std::optional(AsColor()); }

    float AsNumber() const {
        // Drops one leading plus, so that the units in "50%+10", which arrive here as "+10", read
        // as 10.
        const auto number = ToNumber(Text.substr(Text.starts_with('+') ? 1 : 0));
        if (!number)
            Refuse(Text, "a number");
        return static_cast<float>(*number);
    }

    Point AsPoint() const {
        const auto [x, y] = Pair();
        return {x.AsNumber(), y.AsNumber()};
    }

    Point AsAnchor() const {
        // Two words are shares of the width and height, such as "0.25 1". Anything else has to be
        // one of the names, where 0 is left or top and 1 is right or bottom.
        if (Words().size() == 2)
            return AsPoint();
        return OneOf<Point>({{"top-left", {0, 0}},
                             {"top", {0.5f, 0}},
                             {"top-right", {1, 0}},
                             {"left", {0, 0.5f}},
                             {"center", {0.5f, 0.5f}},
                             {"right", {1, 0.5f}},
                             {"bottom-left", {0, 1}},
                             {"bottom", {0.5f, 1}},
                             {"bottom-right", {1, 1}}});
    }

    Length AsLength() const {
        // "200" is 200 units, "50%-10" is a share of 0.5 and -10 units, and "100%" has nothing
        // after the sign, so its units are 0. `SetSize` splits its text at spaces first, so a
        // length within a size cannot contain any.
        if (Text == "content")
            return {.Share = 0, .FitsContent = true};
        const auto percent = Text.find('%');
        if (percent == Text.npos)
            return {.Share = 0, .Units = AsNumber()};
        const Value share{Text.substr(0, percent), Names};
        const Value units{Text.substr(percent + 1), Names};
        return {.Share = share.AsNumber() / 100, .Units = units.Text.empty() ? 0 : units.AsNumber()};
    }
};

void SetShift(ItemTemplate& item, Value value) {
    const Point shift = value.AsPoint();
    item.Place.X = shift.X;
    item.Place.Y = shift.Y;
}

void SetSize(ItemTemplate& item, Value value) {
    const auto [width, height] = value.Pair();
    item.Width = width.AsLength();
    item.Height = height.AsLength();
}

void SetPointer(ItemTemplate& item, Value value) {
    using enum PointerRole;
    item.Pointer =
        value.OneOf<PointerRole>({{"normal", Normal}, {"watch", Watch}, {"block", Block}, {"ignore", Ignore}});
}

void SetFill(ItemTemplate& item, Value value) {
    // Starts afresh, so that an item's own fill replaces that of its style instead of adding stops
    // to it. "none" adds no stop and leaves the plate unfilled.
    item.Plate.Fill.clear();
    for (const Value& stop : value.Words())
        if (const auto color = stop.AsOptionalColor())
            item.Plate.Fill.push_back(*color);
}

void SetGradient(ItemTemplate& item, Value value) {
    item.Plate.FillsAcross = value.OneOf<bool>({{"down", false}, {"across", true}});
}

void SetFit(ItemTemplate& item, Value value) {
    using enum ImageFit;
    item.Fit = value.OneOf<ImageFit>({{"contain", Contain}, {"cover", Cover}, {"stretch", Stretch}});
}

template <bool IsKey>
void SetText(ItemTemplate& item, Value value) {
    // Relies on `ShowsText` being set before any attribute is applied.
    if (!item.ShowsText)
        throw std::invalid_argument("only a <Text> shows a text");
    // "key" and "text" write the same two fields, so whichever is applied last decides.
    item.Text = value.Text;
    item.TextIsKey = IsKey;
}

struct Attribute {
    // Matched exactly, including case.
    std::string_view Name;
    void (*Apply)(ItemTemplate&, Value);
};

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

// The order of entries has no effect, but some share a field. "anchor" sets the point on the item
// and the one on the parent together, while "pivot" is stored apart, so that the parser can let it
// win whatever the order. "tint" and "hidden" both write the alpha of `Tint`, so the later one
// decides it.
constexpr Attribute Attributes[] = {
    {"name", [](ItemTemplate& item, Value value) { item.Name = value.Text; }},
    {"at", SetShift},
    {"anchor", [](ItemTemplate& item, Value value) { item.Place.Item = item.Place.Parent = value.AsAnchor(); }},
    {"pivot", [](ItemTemplate& item, Value value) { item.Pivot = value.AsAnchor(); }},
    {"size", SetSize},
    {"rotation", [](ItemTemplate& item, Value value) { item.Rotation = value.AsNumber() * RadiansPerDegree; }},
    {"clip", [](ItemTemplate& item, Value value) { item.Clips = value.AsFlag(); }},
    {"pointer", SetPointer},

    {"tint", [](ItemTemplate& item, Value value) { item.Tint = value.AsColor(); }},
    {"hidden", [](ItemTemplate& item, Value value) { item.Tint.A = value.AsFlag() ? 0 : 1; }},
    {"tinted", [](ItemTemplate& item, Value value) { item.TakesTint = value.AsFlag(); }},
    {"color", [](ItemTemplate& item, Value value) { item.Ink = value.AsColor(); }},

    {"fill", SetFill},
    {"gradient", SetGradient},
    {"slant", [](ItemTemplate& item, Value value) { item.Plate.Slant = value.AsNumber(); }},
    {"radius", [](ItemTemplate& item, Value value) { item.Plate.Radius = value.AsNumber(); }},
    {"border", [](ItemTemplate& item, Value value) { item.Plate.Border = value.AsOptionalColor(); }},
    {"border-width", [](ItemTemplate& item, Value value) { item.Plate.BorderWidth = value.AsNumber(); }},

    {"image", [](ItemTemplate& item, Value value) { item.Image = value.Text; }},
    {"fit", SetFit},
    {"mirror", [](ItemTemplate& item, Value value) { item.Mirrored = value.AsFlag(); }},

    {"key", SetText<true>},
    {"text", SetText<false>},
    {"font", [](ItemTemplate& item, Value value) { item.Font = value.Text; }},
    {"font-size", [](ItemTemplate& item, Value value) { item.Lettering.FontSize = value.AsNumber(); }},
    {"align", [](ItemTemplate& item, Value value) { item.Lettering.Align = value.AsAnchor(); }},
    {"wrap", [](ItemTemplate& item, Value value) { item.Lettering.Wraps = value.AsFlag(); }},
    {"shrink", [](ItemTemplate& item, Value value) { item.Lettering.Shrinks = value.AsFlag(); }},
    {"caps", [](ItemTemplate& item, Value value) { item.Lettering.UpperCase = value.AsFlag(); }},
    {"color-codes", [](ItemTemplate& item, Value value) { item.Lettering.ColorCodes = value.AsFlag(); }},
    {"outline", [](ItemTemplate& item, Value value) { item.Lettering.Outline = value.AsOptionalColor(); }},
    {"shadow", [](ItemTemplate& item, Value value) { item.Lettering.Shadow = value.AsOptionalColor(); }},
};

} // namespace

// Goes one level deep, which is enough because stored styles are already expanded. For "a b" the
// attributes of b follow those of a, and so win when applied in order. An empty list of names
// gives no attributes.
Theme::Style ExpandStyles(std::string_view names, const Theme& theme, GrowthLimit& limit) {
    Theme::Style attributes;
    for (const Value& name : Value{names, theme}.Words()) {
        const auto style = theme.Styles.find(name.Text);
        if (style == theme.Styles.end())
            Refuse(name.Text, "a style of the theme");
        limit.Take(style->second.size());
        attributes.insert(attributes.end(), style->second.begin(), style->second.end());
    }
    return attributes;
}

Color ParseColor(std::string_view text, const Theme& theme) {
    // Each opacity after a "/" multiplies those before it. A loop, since a value may hold any number of them.
    float opacity = 1;
    // Works from the end: "#ff0000/0.5/0.4" takes 0.4, then 0.5, leaving "#ff0000" with an opacity
    // of 0.2.
    for (auto slash = text.rfind('/'); slash != text.npos; slash = text.rfind('/')) {
        opacity *= Value{text.substr(slash + 1), theme}.AsNumber();
        text = text.substr(0, slash);
    }
    return ParseOpaqueColor(text, theme) * Color{.A = opacity};
}

// A refused value can leave the item half changed, as `SetFill` clears before it reads. Callers
// should drop the item when this throws.
void ApplyAttribute(ItemTemplate& item, std::string_view name, std::string_view value, const Theme& theme) {
    const auto attribute = std::ranges::find(Attributes, name, &Attribute::Name);
    if (attribute == std::end(Attributes))
        Refuse(name, "an attribute");
    attribute->Apply(item, {value, theme});
}

} // namespace Korvane::Runtime
