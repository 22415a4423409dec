/*
 * Rebuilds an SVG as a second document that takes over only listed elements and accepted
 * attributes, and returns that as text. KeepShapes parses the source and hands its root to one
 * Copier, which walks the tree downward and copies as it goes. The Copier's totals run over the
 * whole picture, not over a single shape. Passing a bound throws at once, so a caller gets a
 * complete copy or none.
 */
#include "Desktop/Paint/SvgShapes.h"

#include "Desktop/Paint/SvgDashes.h"
#include "Desktop/Paint/SvgStyle.h"
#include "Host/HostError.h"
#include "Host/Text.h"

#include <pugixml.hpp>

#include <cctype>
#include <sstream>
#include <unordered_set>

namespace Korvane::Desktop {
namespace {

/// Bounds past those of the game's own pictures, which hold up to 136 shapes, 2,662 numbers, 16 KB and 225 dashes, and
/// nest shapes 3 deep.
constexpr std::size_t LargestText = std::size_t{1} << 20;
// A bound may be reached but not passed: 250 shapes are kept, and the next one throws. Groups,
// gradients and their stops count as shapes too.
constexpr int MostShapes = 250;
constexpr int MostNumbers = 4000;
constexpr int DeepestNesting = 16;
constexpr double MostDashes = 1000;

constexpr std::string_view SvgSpace = "http://www.w3.org/2000/svg";
constexpr std::string_view LinkSpace = "http://www.w3.org/1999/xlink";
// Compared as written, prefix included, so a link under another prefix is dropped. The copy must
// declare this same prefix.
constexpr std::string_view LinkAttribute = "xlink:href";

// Names must match in case and without a prefix, so <svg:path> is left out.
constexpr std::string_view Shapes[] = {"g",    "defs",     "path",    "rect",           "circle",         "ellipse",
                                       "line", "polyline", "polygon", "linearGradient", "radialGradient", "stop"};

/// A filter, also one that a style gives, would take as long to draw as many shapes.
constexpr std::string_view Filter = "filter";
// Names every entry of DashProperties by its index, so one added there has to be added here as
// well. Left in a style, they could override the attributes that CountDashes measured.
constexpr std::array StyleLeftOut{Filter, DashProperties[0], DashProperties[1], DashProperties[2], DashProperties[3]};

bool IsShape(std::string_view name) {
    return std::ranges::find(Shapes, name) != std::end(Shapes);
}

/// A namespace declaration, or any other attribute with a prefix, is left out: the copy declares its own.
bool IsKept(std::string_view attribute) {
    return attribute == LinkAttribute || (attribute != "xmlns" && attribute.find(':') == attribute.npos);
}

/// A colour such as #f00 is no number.
int CountNumbers(std::string_view value) {
    // Counts where numbers begin: "M10.5-3e2 4" holds three, as a point or an exponent continues a
    // number and a minus sign ends it.
    int numbers = 0;
    bool inNumber = false;
    bool inColor = false;
    for (const char character : value) {
        const bool digit = character >= '0' && character <= '9';
        // A colour or a reference such as #grad1 lasts until a character that is neither letter
        // nor digit, so "#f00 2" counts one number.
        inColor = character == '#' || (inColor && std::isalnum(static_cast<unsigned char>(character)));
        numbers += digit && !inNumber && !inColor;
        inNumber = !inColor && (digit || (inNumber && (character == '.' || character == 'e' || character == 'E')));
    }
    return numbers;
}

class Copier {
public:
    void CopyAttributes(pugi::xml_node from, pugi::xml_node to) {
        std::unordered_set<std::string_view> names;
        for (const pugi::xml_attribute attribute : from.attributes()) {
            const std::string_view name = attribute.name();
            if (!IsKept(name))
                continue;
            // The parser accepts a repeated attribute, and CountDashes would see just the first,
            // so the second could change the drawing unmeasured.
            if (!names.insert(name).second)
                throw HostError("its <" + std::string(from.name()) + "> gives " + attribute.name() + " twice");
            // Counted before KeptValue decides, so numbers in a dropped style or dash pattern add
            // to the total as well.
            if ((Numbers += CountNumbers(attribute.value())) > MostNumbers)
                throw HostError("it holds more than " + std::to_string(MostNumbers) + " numbers");
            if (const auto value = KeptValue(from, name, attribute.value()))
                to.append_attribute(attribute.name()) = value->c_str();
        }
    }

    // Children of the root are at depth 1, and a shape at depth 17 throws, which also bounds this
    // recursion. Other elements are skipped with their contents and not counted. Copying in
    // document order keeps what is painted over what.
    void CopyChildren(pugi::xml_node from, pugi::xml_node to, int depth) {
        for (const pugi::xml_node child : from.children()) {
            if (child.type() != pugi::node_element || !IsShape(child.name()))
                continue;
            if (depth > DeepestNesting)
                throw HostError("its shapes are nested more than " + std::to_string(DeepestNesting) + " deep");
            if (++ShapeCount > MostShapes)
                throw HostError("it holds more than " + std::to_string(MostShapes) + " shapes");
            pugi::xml_node copy = to.append_child(child.name());
            CopyAttributes(child, copy);
            CopyChildren(child, copy, depth + 1);
        }
    }

private:
    /// None for an attribute that is left out.
    std::optional<std::string> KeptValue(pugi::xml_node shape, std::string_view name, std::string_view value) {
        if (name == "style")
            return WithoutProperties(value, StyleLeftOut);
        // A path length would stretch the dash pattern over an outline of any length.
        if (name == "pathLength" || name == Filter)
            return std::nullopt;
        if (name != "stroke-dasharray")
            return std::string(value);
        // A circle with r 50 has an outline of about 314, so the pattern "2 2" adds some 79
        // dashes. A pattern that cannot be counted loses just this attribute, and the outline is
        // drawn solid.
        const auto dashes = CountDashes(shape);
        if (dashes && (Dashes += *dashes) > MostDashes)
            throw HostError("its outlines are cut into more than " + ToText(MostDashes) + " dashes");
        return dashes ? std::optional(std::string(value)) : std::nullopt;
    }

    double Dashes = 0;
    int ShapeCount = 0;
    int Numbers = 0;
};

} // namespace

// The length is checked before parsing, so that an oversized text costs no parsing.
std::string KeepShapes(std::string_view text) {
    if (text.size() > LargestText)
        throw HostError("it is larger than " + std::to_string(LargestText >> 10) + " KB");
    pugi::xml_document original;
    if (const pugi::xml_parse_result parsed = original.load_buffer(text.data(), text.size()); !parsed)
        throw HostError(std::string("it is no SVG: ") + parsed.description() + " at byte " +
                        std::to_string(parsed.offset));
    const pugi::xml_node root = original.document_element();
    if (std::string_view(root.name()) != "svg")
        throw HostError("it is no SVG: it does not start with <svg>");

    pugi::xml_document shapes;
    pugi::xml_node copy = shapes.append_child("svg");
    // The view was made from a literal, so its data ends in a null as pugixml needs.
    copy.append_attribute("xmlns") = SvgSpace.data();
    copy.append_attribute("xmlns:xlink") = LinkSpace.data();
    Copier copier;
    // The root's own declarations are filtered out like any other, so they cannot repeat the two
    // set above.
    copier.CopyAttributes(root, copy);
    copier.CopyChildren(root, copy, 1);
    std::ostringstream written;
    shapes.save(written, "", pugi::format_raw | pugi::format_no_declaration);
    return written.str();
}

} // namespace Korvane::Desktop
