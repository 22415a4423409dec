/*
 * Reads a text model into named meshes. ModelReader takes a file line by line: Obey follows an
 * include by calling Read again, notes the meanings from skin lines, switches the current part, or
 * makes a shape whose copies are added to that part. Lines take effect in order, so a part must be
 * built before it is used. One reader serves a model with all its includes, which therefore share
 * its limits. Helpers throw std::invalid_argument, and Read adds the file and line to it.
 */
#include "Desktop/World/Meshes/Model.h"

#include "Desktop/World/Meshes/ModelLine.h"
#include "Desktop/World/Meshes/Shapes.h"
#include "Host/HostError.h"
#include "Host/Text.h"
#include "Runtime/Files/GrowthLimit.h"
#include "Runtime/World/Geometry.h"

#include <charconv>

namespace Korvane::Desktop {
namespace {

using Runtime::Degree;
using Runtime::GrowthLimit;
using PartTable = std::map<std::string, Mesh, std::less<>>;

// Bounds both the chain of includes and the chain of colour names that stand for one another.
constexpr int DeepestNesting = 8;
constexpr float MostCopies = 64;
/// Of a model with its includes: a hundred times the game's largest, and far less than would exhaust the memory.
constexpr std::size_t MostLines = 20'000;
constexpr std::size_t MostBytes = 1'000'000;
constexpr std::size_t MostPlacedShapes = 20'000;
/// Twenty times the game's largest: a race with a vehicle of this many took 23 MB more than with a shipped one.
constexpr std::size_t MostCorners = 250'000;

Vector PointOf(const std::vector<float>& numbers, std::size_t first = 0) {
    return {numbers[first], numbers[first + 1], numbers[first + 2]};
}

// The fraction is dropped after clamping: 2.9 gives 2, and 0 or less gives 1.
int CountOf(const ModelLine& line, const std::string& option, float fallback) {
    return static_cast<int>(std::clamp(line.GetNumber(option, fallback), 1.0F, MostCopies));
}

/// Groups of four numbers are round sections, and groups of five have a width and a height.
std::vector<Section> ReadPath(const ModelLine& line, std::size_t groupSize) {
    std::vector<Section> path;
    // In a group of four, back() is the fourth number again, so that width and height are equal. A
    // path needs two sections at least.
    for (const auto& group : line.GetGroups(groupSize, 2))
        path.push_back({PointOf(group), group[3], group.back()});
    return path;
}

std::vector<Vector> ReadPoints(const ModelLine& line, std::size_t dimensions) {
    std::vector<Vector> points;
    // The dimensions also serve as the fewest points: two for a flat line, three for a panel's
    // polygon. Flat points get a Z of 0 from the resize.
    for (auto& group : line.GetGroups(dimensions, dimensions)) {
        group.resize(3);
        points.push_back(PointOf(group));
    }
    return points;
}

/// What each point of a shape's path becomes: a smooth shape shares the corners of a ring between its faces, and a
/// faceted one has four of its own for each face between two rings.
struct Outline {
    std::size_t Corners = 0;
    bool Faceted = false;
};
constexpr std::size_t FacetCorners = 4;

// Without options this is the identity. Rotations and uneven scaling do not commute, so another
// order of these steps would move shapes in existing models.
Matrix34 ReadPlacement(const ModelLine& line) {
    return MatrixIdentity.Translate(line.GetVector("at", VectorZero))
        .RotateLocal(VectorY, line.GetNumber("yaw", 0) * Degree)
        .RotateLocal(VectorX, line.GetNumber("pitch", 0) * Degree)
        .RotateLocal(VectorZ, line.GetNumber("roll", 0) * Degree)
        .ScaleLocal(line.GetVector("scale", VectorOne));
}

class ModelReader {
public:
    // Both arguments are kept by reference and must outlive the reader.
    ModelReader(const FileSystem& files, const ModelOptions& options) : Files(files), Options(options) {}

    void Read(const std::string& name, int depth = 0) {
        const auto text = Files.Read(name);
        if (!text)
            throw HostError("The model " + name + " is missing");
        // Declared outside the try so that the handler can read it. It grows only after a line has
        // been obeyed, so it still names the line that threw.
        int number = 1;
        try {
            // Each line is counted before it is read, so that the one that passes a bound is named.
            for (std::string_view rest = *text; !rest.empty(); number++) {
                const std::string_view line = rest.substr(0, rest.find('\n'));
                // The extra one skips the line break; the minimum covers a last line that has
                // none.
                rest.remove_prefix(std::min(line.size() + 1, rest.size()));
                Bytes.Take(line.size() + 1);
                Lines.Take(1);
                Obey(ModelLine(std::string(line)), depth);
            }
        } catch (const std::invalid_argument& problem) {
            throw HostError(name + ":" + std::to_string(number) + ": " + problem.what());
        }
    }

    PartTable Parts;

private:
    void Obey(const ModelLine& line, int depth) {
        if (line.Command == "include") {
            // The first file has depth 0, so a chain of nine files still passes, and a longer one
            // is taken for a circle.
            if (depth == DeepestNesting)
                throw std::invalid_argument("the includes go round in a circle");
            // Nothing is restored afterwards: the parts, the meanings and the current part that
            // the include leaves behind apply to the lines after it.
            Read(line.Name, depth + 1);
        } else if (line.Command == "skin") {
            // Inserting does not replace a meaning that is already there, so the first matching
            // line wins. A line for one skin must come before an "any" line to take precedence
            // over it.
            if (line.Name == "any" || ToInteger(line.Name) == Options.Skin)
                Meanings.insert(line.Options.begin(), line.Options.end());
        } else if (line.Command == "part") {
            // Naming a part again goes on with the same mesh. The pointer stays valid as parts are
            // added, since a map does not move its elements.
            Current = &Parts[line.Name];
        } else if (!line.Command.empty() && IsWanted(line)) {
            AddCopies(MakeShape(line), line);
        }
    }

    // Without a mark, a shape appears at each level. One marked "near" is left out at Far only,
    // one marked "far" appears at Far only, and "close" overrules both.
    bool IsWanted(const ModelLine& line) const {
        if (line.Has("close"))
            return Options.Level == Detail::Close;
        return !line.Has(Options.Level == Detail::Far ? "near" : "far");
    }

    // The caller's colours come before the meanings of the skin, and a meaning may name another.
    // At the deepest level the text must be a hex colour, so names that go round in a circle end
    // in the error below.
    Color FindColor(std::string_view text, int depth = 0) const {
        if (const auto named = Options.Colors.find(text); named != Options.Colors.end())
            return named->second;
        if (const auto meaning = Meanings.find(text); meaning != Meanings.end() && depth < DeepestNesting)
            return FindColor(meaning->second, depth + 1);
        unsigned value = 0;
        // Comparing the end pointer refuses text that is only partly hexadecimal, such as
        // "#12345g".
        if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), value, 16).ptr != text.end())
            throw std::invalid_argument("\"" + std::string(text) + "\" is not a colour");
        return Rgb(value);
    }

    ShapeStyle ReadStyle(const ModelLine& line) const {
        const Finish coat = line.Has("glow") ? Finish::Glow : line.Has("gloss") ? Finish::Gloss : Finish::Matt;
        const bool faceted = line.Has("flat") || line.Has("rough");
        int sides = CountOf(line, "sides", 8);
        // Cuts a third, but not below four unless there were fewer: 12 becomes 8, 8 becomes 5, 5
        // becomes 4 and 3 stays. A hull of 8 thereby loses its cut corners, since 5 selects the
        // rectangle. Close up, smooth shapes get twice the sides, while faceted ones keep their
        // visible faces.
        if (Options.Level == Detail::Far)
            sides = std::max(std::min(sides, 4), sides * 2 / 3);
        else if (Options.Level == Detail::Close && !faceted && line.Command != "hull")
            sides *= 2;
        return {{Brighten(FindColor(line.Name), line.GetNumber("shade", 1)), coat},
                std::max(sides, 3),
                faceted,
                line.GetNumber("rough", 0)};
    }

    Mesh MakeShape(const ModelLine& line) const {
        if (line.Command == "use") {
            // A skin can exchange the part here, but unlike a colour the name is looked up only
            // once.
            const auto part = Parts.find(Meanings.contains(line.Name) ? Meanings.at(line.Name) : line.Name);
            if (part == Parts.end())
                throw std::invalid_argument("there is no part \"" + line.Name + "\" yet");
            // Returns a copy, so that a part can be added to itself without reading from the mesh
            // that grows. It keeps its own colours and finish.
            return part->second;
        }
        const ShapeStyle style = ReadStyle(line);
        if (line.Command == "box" || line.Command == "ball") {
            const std::vector<float> numbers = line.GetGroups(6, 1).front();
            return line.Command == "box" ? MakeBox(PointOf(numbers), PointOf(numbers, 3), style.Surface)
                                         : MakeBall(PointOf(numbers), PointOf(numbers, 3), style);
        }
        const Outline round{.Corners = static_cast<std::size_t>(style.Sides), .Faceted = style.Faceted};
        if (line.Command == "tube")
            return MakeTube(Counted(ReadPath(line, 4), round), style);
        if (line.Command == "oval")
            return MakeTube(Counted(ReadPath(line, 5), round), style);
        if (line.Command == "hull")
            return MakeHull(Counted(ReadPath(line, 5), {.Corners = HullOutlineCorners(style), .Faceted = true}), style);
        if (line.Command == "lathe")
            return MakeLathe(Counted(ReadPoints(line, 2), round), style);
        // A stroke has a left and a right corner at each point, and a panel repeats its corners
        // for the back.
        if (line.Command == "stroke")
            return MakeStroke(Counted(ReadPoints(line, 2), {.Corners = 2}), line.GetNumber("width", 1), style.Surface);
        if (line.Command == "panel")
            return MakePanel(Counted(ReadPoints(line, 3), {.Corners = 2}), style.Surface);
        throw std::invalid_argument("\"" + line.Command + "\" is not a command");
    }

    /// Refuses a shape before it is built when the corners at the points of its path alone would pass the bound.
    template <typename Point>
    std::vector<Point> Counted(std::vector<Point> path, Outline outline) const {
        // Two sections with 8 flat sides count 1 * 8 * 4 = 32. The path is never empty here, so
        // the subtraction cannot wrap around. End caps are not included; Place counts the corners
        // really made.
        Corners.Expect(outline.Faceted ? (path.size() - 1) * outline.Corners * FacetCorners
                                       : path.size() * outline.Corners);
        return path;
    }

    void AddCopies(const Mesh& shape, const ModelLine& line) {
        if (!Current)
            throw std::invalid_argument("a shape must belong to a part");
        const Matrix34 placement = ReadPlacement(line);
        const int spokes = CountOf(line, "ring", 1);
        const int rows = CountOf(line, "row", 1);
        // Counted before any is placed, since a copy takes its time even when the shape has no corners.
        Placed.Take(static_cast<std::size_t>(spokes * rows * (line.Has("mirror") ? 2 : 1)));
        const Vector step = line.GetVector("step", VectorZero);
        // Goes round the ring before it takes the next step. With ring=4 and row=2, copy 5 is
        // turned by 450 degrees, which equals 90, and shifted by one step.
        for (int copy = 0; copy < spokes * rows; copy++) {
            const float angle = 360 * Degree * static_cast<float>(copy) / static_cast<float>(spokes);
            const Vector shift = step * static_cast<float>(copy / spokes);
            const Matrix34 matrix = MatrixIdentity.Translate(shift).RotateLocal(VectorX, angle) * placement;
            Place(shape, matrix);
            if (line.Has("mirror"))
                Place(shape, Matrix34{.Right = -VectorX} * matrix);
        }
    }

    void Place(const Mesh& shape, const Matrix34& matrix) {
        // Counted before the part grows, so that a refused shape takes no room in it.
        Corners.Take(shape.Vertices.size());
        AddMesh(*Current, shape, matrix);
    }

    const FileSystem& Files;
    const ModelOptions& Options;
    GrowthLimit Lines{MostLines, "lines in a model and its includes"};
    GrowthLimit Bytes{MostBytes, "bytes in a model and its includes"};
    GrowthLimit Placed{MostPlacedShapes, "shapes placed; are parts used too often?"};
    GrowthLimit Corners{MostCorners, "corners"};
    std::map<std::string, std::string, std::less<>> Meanings; ///< What the skin lines have named.
    Mesh* Current = nullptr;
};

} // namespace

Model::Model(const FileSystem& files, std::string name, const ModelOptions& options) : Name(std::move(name)) {
    // Uses the member from here on, since the parameter has been moved from.
    ModelReader reader(files, options);
    reader.Read(Name);
    Parts = std::move(reader.Parts);
}

const Mesh& Model::operator[](std::string_view part) const {
    const auto found = Parts.find(part);
    if (found == Parts.end())
        throw HostError(Name + " has no part \"" + std::string(part) + "\"");
    return found->second;
}

} // namespace Korvane::Desktop
