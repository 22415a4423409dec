/*
 * Reads the XML of layouts and the theme into templates. `ParseItem` and `AddNode` call each other
 * down the tree, and an <Include> opens a further file whose nodes land directly in the including
 * item. A `Reading` travels along and says which file, parameters and slot contents apply. Faults
 * in a value are thrown without a place, and `Blaming` adds the path and line. The limits in
 * `Parser` run across all files of one layout, so they bound the expanded result and not just each
 * file.
 */
#include "Runtime/Layout/LayoutParser.h"

#include "Host/HostError.h"
#include "Runtime/Files/GrowthLimit.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>

namespace Korvane::Runtime {
namespace {

constexpr std::string_view ThemeFile = "Theme.qvMenu";
// Every <Include> and <Slot> counts as a level too, so a fragment that includes itself ends here
// instead of exhausting the stack.
constexpr int DeepestNesting = 64;
// Of one layout once its fragments are in place, or of the theme: about a hundred times what the game's largest needs.
constexpr std::size_t MostNodes = 10'000;
constexpr std::size_t MostBytes = 1'000'000;
constexpr std::size_t MostFilledIn = 100'000;
constexpr std::size_t MostStyledAttributes = 10'000;
/// Of one style once the styles it names are in place, and of all the theme's styles.
constexpr std::size_t LongestStyle = 1'000;
constexpr std::size_t MostThemeAttributes = 10'000;

std::string PathOf(std::string_view name) {
    return "Menu\\" + std::string(name);
}

// Nodes are mere handles into `Document`, so the object has to outlive every node taken from it.
class SourceFile {
public:
    /// Its bytes are counted against `bytes` before they are parsed.
    SourceFile(const FileSystem& files, std::string_view name, std::string_view rootTag, GrowthLimit& bytes)
        : Path(PathOf(name)) {
        auto contents = files.Read(Path);
        if (!contents)
            throw HostError("The layout " + Path + " is missing");
        // Kept after parsing, because `FailAt` counts line breaks in it.
        Text = std::move(*contents);
        try {
            bytes.Take(Text.size());
        } catch (const std::invalid_argument& error) {
            throw HostError(Path + ": " + error.what());
        }
        if (const auto result = Document.load_buffer(Text.data(), Text.size()); !result)
            FailAt(result.offset, result.description());
        // A document without a root element has an empty name here and is refused as well.
        if (Root().name() != rootTag)
            Fail(Root(), "expected <" + std::string(rootTag) + ">");
    }

    pugi::xml_node Root() const { return Document.document_element(); }
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& problem) const {
        FailAt(node.offset_debug(), problem);
    }

    /// Adds the node's place to whatever the action finds wrong with a value.
    void Blaming(pugi::xml_node node, const std::function<void()>& action) const {
        // Calls are nested along the tree and the innermost catches first, so the blame falls on
        // the deepest node.
        try {
            action();
        } catch (const std::invalid_argument& error) {
            Fail(node, error.what());
        }
    }

    const std::string Path;

private:
    [[noreturn]] void FailAt(std::ptrdiff_t offset, const std::string& problem) const {
        const auto line = 1 + std::ranges::count(std::string_view(Text).substr(0, offset), '\n');
        throw HostError(Path + ", line " + std::to_string(line) + ": " + problem);
    }

    std::string Text;
    pugi::xml_document Document;
};

/// A file while it is being read. That of a fragment knows the file that included it, and what the <Include> holds
/// for each slot.
struct Reading {
    const SourceFile& File;
    std::map<std::string, std::string, std::less<>> Parameters;
    std::map<std::string, std::vector<pugi::xml_node>, std::less<>> Contents;
    // Points into the stack frame of the including call, so a `Reading` is only good while that
    // call runs. Null for the layout file itself.
    const Reading* Includer = nullptr;
};

/// The names of the slots anywhere in a fragment, found in one pass.
std::set<std::string, std::less<>> SlotsOf(const SourceFile& fragment) {
    struct Finder final : pugi::xml_tree_walker {
        std::set<std::string, std::less<>> Names;
        bool for_each(pugi::xml_node& node) override {
            // A slot without a name is entered as "", which is also what content without a "slot"
            // attribute asks for.
            if (std::string_view(node.name()) == "Slot")
                Names.emplace(node.attribute("name").value());
            return true;
        }
    } finder;
    fragment.Root().traverse(finder);
    return std::move(finder.Names);
}

// Meant for one layout: the depth and the limits are never reset.
class Parser {
public:
    Parser(const FileSystem& files, const Theme& theme) : Files(files), Names(theme) {}

    LayoutTemplate Parse(std::string_view name) {
        const SourceFile file(Files, name, "Layout", Bytes);
        LayoutTemplate layout{.File = file.Path};
        // This `Reading` has no includer, so braces in the layout file stay as written and a
        // <Slot> there is refused.
        file.Blaming(file.Root(), [&] { layout.Root = ParseItem(file.Root(), {.File = file}); });
        return layout;
    }

private:
    ItemTemplate ParseItem(pugi::xml_node node, const Reading& reading) {
        // Has to be known before any attribute is applied, since "key" and "text" check it.
        ItemTemplate item{.ShowsText = std::string_view(node.name()) == "Text"};
        // The style comes first wherever it stands, so that the item's own attributes win.
        for (const auto& [name, value] : ExpandStyles(Expand(node.attribute("style").value(), reading), Names, Styled))
            ApplyAttribute(item, name, value, Names);
        // "style" has been dealt with above, and "slot" only tells `AddFragment` where the item
        // goes.
        for (const pugi::xml_attribute attribute : node.attributes())
            if (const std::string_view name = attribute.name(); name != "style" && name != "slot")
                ApplyAttribute(item, name, Expand(attribute.value(), reading), Names);
        // Waits for all attributes, because "anchor" writes this field too. With anchor "center"
        // and pivot "top-left" the item's corner sits on the parent's centre, in whichever order
        // they stand.
        item.Place.Item = item.Pivot.value_or(item.Place.Item);

        for (const pugi::xml_node child : node.children())
            AddNode(item, child, reading);
        return item;
    }

    std::string Expand(std::string_view value, const Reading& reading) {
        std::string expanded;
        // With w set to 40, "{w}%+{w}" first yields "40" and leaves "%+{w}", then becomes
        // "40%+40". Text filled in is not searched again, so braces inside a parameter's value
        // stay as they are.
        while (reading.Includer && value.find('{') != value.npos) {
            const auto open = value.find('{');
            const auto close = value.find('}', open);
            const auto parameter = reading.Parameters.find(value.substr(open + 1, close - open - 1));
            // `close` must be checked before it is used below. Without a closing brace the lookup
            // above merely took the rest of the text.
            if (close == value.npos || parameter == reading.Parameters.end())
                throw std::invalid_argument("unknown parameter in \"" + std::string(value) + '"');
            // Counted before it is appended, so that the limit stops the growth before the memory
            // is used.
            FilledIn.Take(parameter->second.size());
            expanded.append(value.substr(0, open)).append(parameter->second);
            value.remove_prefix(close + 1);
        }
        return expanded.append(value);
    }

    void AddNode(ItemTemplate& parent, pugi::xml_node node, const Reading& reading) {
        // The 64th level still passes and the 65th fails.
        if (++Depth > DeepestNesting)
            reading.File.Fail(node, "nested too deeply; does a fragment include itself?");
        reading.File.Blaming(node, [&] {
            Nodes.Take(1);
            const std::string_view tag = node.name();
            if (tag == "Panel" || tag == "Image" || tag == "Text")
                parent.Children.push_back(ParseItem(node, reading));
            else if (tag == "Include")
                AddFragment(parent, node, reading);
            else if (tag == "Slot" && reading.Includer)
                FillSlot(parent, node.attribute("name").value(), reading);
            else
                throw std::invalid_argument("expected <Panel>, <Image>, <Text> or <Include>");
        });
        --Depth;
    }

    void AddFragment(ItemTemplate& parent, pugi::xml_node include, const Reading& includer) {
        // The file name may itself use parameters of the including file.
        const SourceFile file(Files, Expand(include.attribute("file").value(), includer), "Fragment", Bytes);
        Reading reading{.File = file, .Includer = &includer};
        // The root's attributes declare the parameters along with their defaults. If the root says
        // width="100", then {width} gives 100 unless the <Include> sets it.
        for (const pugi::xml_attribute preset : file.Root().attributes())
            reading.Parameters[preset.name()] = preset.value();
        for (const pugi::xml_attribute argument : include.attributes()) {
            const std::string name = argument.name();
            // Only declared parameters are accepted, so a misspelt one is reported. The argument
            // is expanded with the includer's parameters, which is how values are handed down
            // through several fragments.
            if (reading.Parameters.contains(name))
                reading.Parameters[name] = Expand(argument.value(), includer);
            else if (name != "file" && name != "slot")
                throw std::invalid_argument(file.Path + " has no parameter \"" + name + '"');
        }
        const auto slots = SlotsOf(file);
        for (const pugi::xml_node content : include.children()) {
            const std::string slot = content.attribute("slot").value();
            // Content for an unknown slot would otherwise vanish without a word.
            if (!slots.contains(slot))
                includer.File.Fail(content, file.Path + " has no slot \"" + slot + '"');
            reading.Contents[slot].push_back(content);
        }
        for (const pugi::xml_node node : file.Root().children())
            AddNode(parent, node, reading);
    }

    void FillSlot(ItemTemplate& parent, std::string_view slot, const Reading& reading) {
        if (const auto contents = reading.Contents.find(slot); contents != reading.Contents.end())
            for (const pugi::xml_node content : contents->second)
                AddNode(parent, content, *reading.Includer);
    }

    const FileSystem& Files;
    const Theme& Names;
    int Depth = 0;
    GrowthLimit Bytes{MostBytes, "bytes with the fragments; are fragments included too often?"};
    // Depth alone does not bound the size: fragments that each include the next one twice reach
    // over a million items after 20 levels.
    GrowthLimit Nodes{MostNodes, "items with the fragments; are fragments included too often?"};
    GrowthLimit FilledIn{MostFilledIn, "characters filled in for parameters; are they passed on too often?"};
    GrowthLimit Styled{MostStyledAttributes, "attributes from styles; are styles named too often?"};
};

/// A style holds the attributes of the styles that it names, so that none is expanded twice.
Theme::Style ParseStyle(pugi::xml_node node, const Theme& theme, GrowthLimit& themeAttributes) {
    GrowthLimit attributes{LongestStyle, "attributes with the styles it names"};
    Theme::Style style;
    // Takes every attribute once and is thrown away, so that a bad value is reported where the
    // theme defines it. It counts as a text so that "key" and "text" are allowed.
    ItemTemplate trial{.ShowsText = true};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (const std::string name = attribute.name(); name == "style") {
            // Only styles defined earlier are found, and this one is not in the theme yet, so
            // styles cannot form a cycle.
            const Theme::Style named = ExpandStyles(attribute.value(), theme, attributes);
            // Goes to the front, so that the style's own attributes win even if they stand before
            // "style".
            style.insert(style.begin(), named.begin(), named.end());
        } else if (name != "name") {
            attributes.Take(1);
            ApplyAttribute(trial, name, attribute.value(), theme);
            style.emplace_back(name, attribute.value());
        }
    }
    themeAttributes.Take(style.size());
    return style;
}

void AddToTheme(Theme& theme, pugi::xml_node node, GrowthLimit& themeAttributes) {
    const std::string_view tag = node.name();
    const std::string name = node.attribute("name").value();
    if (tag != "Color" && tag != "Style")
        throw std::invalid_argument("expected <Color> or <Style>");
    // The value is parsed before the name is added, so a colour can build on earlier ones, such as
    // "Accent/0.5", but not on itself. `emplace` keeps the first definition, and names differing
    // only in case count as the same.
    const bool isNew = tag == "Color"
                           ? theme.Colors.emplace(name, ParseColor(node.attribute("value").value(), theme)).second
                           : theme.Styles.emplace(name, ParseStyle(node, theme, themeAttributes)).second;
    if (!isNew)
        throw std::invalid_argument('"' + name + "\" is already defined");
}

} // namespace

Theme ParseTheme(const FileSystem& files) {
    Theme theme;
    // A missing theme is no error. Layouts then have only "#rrggbb" colours and no styles.
    if (!files.Exists(PathOf(ThemeFile)))
        return theme;
    GrowthLimit bytes{MostBytes, "bytes"};
    GrowthLimit attributes{MostThemeAttributes, "attributes in the styles"};
    const SourceFile file(files, ThemeFile, "Theme", bytes);
    for (const pugi::xml_node node : file.Root().children())
        file.Blaming(node, [&] { AddToTheme(theme, node, attributes); });
    return theme;
}

LayoutTemplate ParseLayout(const FileSystem& files, const Theme& theme, std::string_view name) {
    // A new parser for each layout starts every limit from zero.
    return Parser(files, theme).Parse(name);
}

} // namespace Korvane::Runtime
