#include "Runtime/Layout/LayoutParser.h"

#include "Host/HostError.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Korvane::Runtime {
namespace {

constexpr std::string_view ThemeFile = "Theme.qvMenu";
constexpr int DeepestNesting = 64;
/// Items and includes of one layout once its fragments are in place: a hundred times what the game's largest needs.
constexpr int MostNodes = 10'000;
/// Attributes of one style once the styles it names are in place.
constexpr std::size_t LongestStyle = 1'000;

std::string PathOf(std::string_view name) {
    return "Menu\\" + std::string(name);
}

class SourceFile {
public:
    SourceFile(const FileSystem& files, std::string_view name, std::string_view rootTag) : Path(PathOf(name)) {
        auto contents = files.Read(Path);
        if (!contents)
            throw HostError("The layout " + Path + " is missing");
        Text = std::move(*contents);
        if (const auto result = Document.load_buffer(Text.data(), Text.size()); !result)
            FailAt(result.offset, result.description());
        if (Root().name() != rootTag)
            Fail(Root(), "expected <" + std::string(rootTag) + ">");
    }

    pugi::xml_node Root() const { return Document.document_element(); }
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& problem) const {
        FailAt(node.offset_debug(), problem);
    }

    /// Adds the node's place to whatever the action finds wrong with a value.
    void Blaming(pugi::xml_node node, const std::function<void()>& action) const {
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

/// A file while it is being read. That of a fragment knows the <Include> that asked for it.
struct Reading {
    const SourceFile& File;
    std::map<std::string, std::string, std::less<>> Parameters;
    pugi::xml_node Include;
    const Reading* Includer = nullptr;

    std::string Expand(std::string_view value) const {
        std::string expanded;
        while (Includer && value.find('{') != value.npos) {
            const auto open = value.find('{');
            const auto close = value.find('}', open);
            const auto parameter = Parameters.find(value.substr(open + 1, close - open - 1));
            if (close == value.npos || parameter == Parameters.end())
                throw std::invalid_argument("unknown parameter in \"" + std::string(value) + '"');
            expanded.append(value.substr(0, open)).append(parameter->second);
            value.remove_prefix(close + 1);
        }
        return expanded.append(value);
    }
};

class Parser {
public:
    Parser(const FileSystem& files, const Theme& theme) : Files(files), Names(theme) {}

    ItemTemplate ParseItem(pugi::xml_node node, const Reading& reading) {
        ItemTemplate item{.ShowsText = std::string_view(node.name()) == "Text"};
        // The style comes first wherever it stands, so that the item's own attributes win.
        ApplyAttribute(item, "style", reading.Expand(node.attribute("style").value()), Names);
        for (const pugi::xml_attribute attribute : node.attributes())
            if (const std::string_view name = attribute.name(); name != "style" && name != "slot")
                ApplyAttribute(item, name, reading.Expand(attribute.value()), Names);
        item.Place.Item = item.Pivot.value_or(item.Place.Item);

        for (const pugi::xml_node child : node.children())
            AddNode(item, child, reading);
        return item;
    }

private:
    void AddNode(ItemTemplate& parent, pugi::xml_node node, const Reading& reading) {
        if (++Depth > DeepestNesting)
            reading.File.Fail(node, "nested too deeply; does a fragment include itself?");
        if (++Nodes > MostNodes)
            reading.File.Fail(node, "more than " + std::to_string(MostNodes) +
                                        " items with the fragments; are fragments included too often?");
        reading.File.Blaming(node, [&] {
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
        const SourceFile file(Files, includer.Expand(include.attribute("file").value()), "Fragment");
        Reading reading{.File = file, .Include = include, .Includer = &includer};
        for (const pugi::xml_attribute preset : file.Root().attributes())
            reading.Parameters[preset.name()] = preset.value();
        for (const pugi::xml_attribute argument : include.attributes()) {
            const std::string name = argument.name();
            if (reading.Parameters.contains(name))
                reading.Parameters[name] = includer.Expand(argument.value());
            else if (name != "file" && name != "slot")
                throw std::invalid_argument(file.Path + " has no parameter \"" + name + '"');
        }
        for (const pugi::xml_node content : include.children())
            RequireSlot(file, content, includer);
        for (const pugi::xml_node node : file.Root().children())
            AddNode(parent, node, reading);
    }

    static void RequireSlot(const SourceFile& fragment, pugi::xml_node content, const Reading& includer) {
        const std::string slot = content.attribute("slot").value();
        const auto takesContent = [&](pugi::xml_node node) {
            return std::string_view(node.name()) == "Slot" && node.attribute("name").value() == slot;
        };
        if (!fragment.Root().find_node(takesContent))
            includer.File.Fail(content, fragment.Path + " has no slot \"" + slot + '"');
    }

    void FillSlot(ItemTemplate& parent, std::string_view slot, const Reading& reading) {
        for (const pugi::xml_node content : reading.Include.children())
            if (content.attribute("slot").value() == slot)
                AddNode(parent, content, *reading.Includer);
    }

    const FileSystem& Files;
    const Theme& Names;
    int Depth = 0;
    int Nodes = 0;
};

/// A style holds the attributes of the styles that it names, so that none is expanded twice.
Theme::Style ParseStyle(pugi::xml_node node, const Theme& theme) {
    Theme::Style style;
    ItemTemplate trial{.ShowsText = true};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        ApplyAttribute(trial, attribute.name(), attribute.value(), theme);
        if (const std::string name = attribute.name(); name == "style") {
            const Theme::Style named = ExpandStyles(attribute.value(), theme);
            style.insert(style.begin(), named.begin(), named.end());
        } else if (name != "name") {
            style.emplace_back(name, attribute.value());
        }
        if (style.size() > LongestStyle)
            throw std::invalid_argument("the style has more than " + std::to_string(LongestStyle) +
                                        " attributes with those it names");
    }
    return style;
}

void AddToTheme(Theme& theme, pugi::xml_node node) {
    const std::string_view tag = node.name();
    const std::string name = node.attribute("name").value();
    if (tag != "Color" && tag != "Style")
        throw std::invalid_argument("expected <Color> or <Style>");
    const bool isNew = tag == "Color"
                           ? theme.Colors.emplace(name, ParseColor(node.attribute("value").value(), theme)).second
                           : theme.Styles.emplace(name, ParseStyle(node, theme)).second;
    if (!isNew)
        throw std::invalid_argument('"' + name + "\" is already defined");
}

} // namespace

Theme ParseTheme(const FileSystem& files) {
    Theme theme;
    if (!files.Exists(PathOf(ThemeFile)))
        return theme;
    const SourceFile file(files, ThemeFile, "Theme");
    for (const pugi::xml_node node : file.Root().children())
        file.Blaming(node, [&] { AddToTheme(theme, node); });
    return theme;
}

LayoutTemplate ParseLayout(const FileSystem& files, const Theme& theme, std::string_view name) {
    const SourceFile file(files, name, "Layout");
    LayoutTemplate layout{.File = file.Path};
    file.Blaming(file.Root(), [&] { layout.Root = Parser(files, theme).ParseItem(file.Root(), {.File = file}); });
    return layout;
}

} // namespace Korvane::Runtime
