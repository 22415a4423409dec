/*
 * Draws menu layouts with the real frontend in an unseen window, and judges them by the pixels of
 * a screenshot and by the lines printed to the console. A test writes its pictures into the save
 * folder, then `Show` writes a layout that names them, pushes it as a menu and loads the
 * screenshot into `Shot`. Layouts are measured in units of the virtual screen and `Shot` in
 * pixels, two to a unit, so a box of 40 units is 80 pixels wide.
 */
#include "Desktop/DesktopFrontend.h"
#include "Desktop/Sdl.h"
#include "Runtime/Machine.h"
#include "Support/ScopedVariable.h"
#include "Support/TempFolder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

namespace Korvane::Desktop {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Twice as wide as high, with a different colour in each half, so that fitting, cropping and
// mirroring can all be told from a few pixels.
constexpr std::string_view RedAndBlue = R"(<svg viewBox="0 0 2 1">
    <rect width="1" height="1" fill="#f00"/><rect x="1" width="1" height="1" fill="#00f"/></svg>)";

/// A virtual screen of 200 x 100 in an unseen window that is twice as wide, and higher than that needs.
class PictureTest : public testing::Test {
protected:
    PictureTest() {
        Host.SetFrontend(Front);
        // Refused pictures and missing files are reported on the console, so `Log` shows both that
        // a complaint came and that no other did.
        Host.Console.AddReader([this](std::string_view line) { Log.emplace_back(line); });
        Host.Settings.Var("VirtualRTx", "200");
        Host.Settings.Var("VirtualRTy", "100");
        Host.Video.CreateWindow({.Resolution = {400, 300}});
        // Lets a layout name a picture without its folder: "flag.QVT" leads to Art/Flag.svg,
        // whatever the case of its letters.
        Host.Video.AddTexDir("Art");
    }

    void Show(const std::string& items) {
        Saves.Write("Menu/Test.qvMenu", "<Layout>" + items + "</Layout>");
        Host.Layouts.PushMenu("Test");
        TakeScreenshot();
    }

    void TakeScreenshot() {
        Front.Screenshot(Saves.Path / "shot.png");
        Shot.reset(IMG_Load((Saves.Path / "shot.png").c_str()));
    }

    /// As 0xrrggbb.
    int Pixel(int x, int y) const {
        // Rows can be padded, so a row is found by the pitch in bytes and not by the width. The
        // first three bytes are taken as red, green and blue; 255, 217, 0 gives 0xffd900. The
        // place has to lie within `Shot`.
        const auto* bytes = static_cast<const Uint8*>(Shot->pixels) + y * Shot->pitch + x * Shot->format->BytesPerPixel;
        return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    }

    /// The smallest rectangle around the pixels of that colour.
    SDL_Rect FindColor(int color) const {
        std::vector<SDL_Point> points;
        for (int y = 0; y < Shot->h; ++y)
            for (int x = 0; x < Shot->w; ++x)
                if (Pixel(x, y) == color)
                    points.push_back({x, y});
        SDL_Rect bounds{};
        // Without points SDL leaves `bounds` as it is, so a colour that is nowhere gives a width
        // of 0. The match is exact, so blended pixels at an edge do not count, and pixels of other
        // colours between two matches do not split the rectangle.
        SDL_EnclosePoints(points.data(), static_cast<int>(points.size()), nullptr, &bounds);
        return bounds;
    }

    // The order of these members matters. The video driver has to be chosen before the frontend
    // starts SDL, and the host needs the folder and the frontend the host. They are destroyed in
    // reverse, so `Log` outlives the host whose console writes to it.
    Testing::ScopedVariable Unseen{"SDL_VIDEODRIVER", "offscreen"};
    Testing::TempFolder Saves;
    std::vector<std::string> Log;
    Runtime::Machine Host{{.SaveFolder = Saves.Path}};
    DesktopFrontend Front{Host, Driver::Script};
    Surface Shot;
};

TEST_F(PictureTest, PaintsPlatesAndPicturesSharplyAtTheirSizeOnScreen) {
    Saves.Write("Art/Flag.svg", RedAndBlue);
    // The first panel clips its child of 100 x 100 pixels to 40 x 20. The child's white, tinted
    // green at 0.2, adds 0.2 * 255 = 51 = 0x33 of green to the black behind it.
    Show(R"(<Panel size="20 10" clip="true"><Panel size="50 50" fill="#ffffff" tint="#00ff00/0.2"/></Panel>
            <Panel at="30 0" size="40 20" slant="20" fill="#ffffff"/>
            <Panel at="100 0" size="20 20" fill="#ff0000 #00ff00 #00ff00 #0000ff" border="#ffffff"/>
            <Image at="0 50" size="40 40" image="flag.QVT"/>
            <Image at="50 50" size="20 40" image="Art\Flag.QVT" fit="cover" mirror="true"/>)");

    // The window would allow a scale of 400 / 200 = 2 across and 300 / 100 = 3 down. The smaller
    // one counts, and the screenshot leaves out the rows of the window that the screen does not
    // fill.
    ASSERT_EQ(Shot->w, 400);
    ASSERT_EQ(Shot->h, 200);
    // The flag in the square box of 80 pixels is 80 x 40 and centred, so it starts at row 120 and
    // changes colour at x 40. The covering one is 160 x 80, cut to its middle 40 columns from x
    // 100 to 139; mirrored, it has blue on the left. The gradient's four colours are spread from
    // top to bottom, so the middle row lies between the two greens at x 204 as well as at 220.
    const std::tuple<int, int, int, const char*> expected[] = {
        {39, 19, 0x003300, "tinted"},     {40, 19, 0, "clipped"},
        {39, 20, 0, "clipped"},           {65, 2, 0, "slanted"},
        {65, 38, 0xffffff, "slanted"},    {220, 20, 0x00ff00, "gradient"},
        {203, 20, 0xffffff, "border"},    {204, 20, 0x00ff00, "border"},
        {10, 119, 0, "contained"},        {39, 120, 0xff0000, "sharp"},
        {40, 120, 0x0000ff, "sharp"},     {100, 100, 0x0000ff, "mirrored"},
        {139, 179, 0xff0000, "covering"}, {140, 179, 0, "covering"},
    };
    for (const auto& [x, y, color, what] : expected)
        EXPECT_EQ(Pixel(x, y), color) << what << " at " << x << ", " << y;
}

TEST_F(PictureTest, APictureOfAnyShapeFitsTheLargestTextureOfTheDriver) {
    // Even one pixel across would need 100 million along the other side at the true shape. The
    // picture therefore has to be squeezed into a texture, and stretching it over the box hides
    // that.
    Saves.Write("Art/Pole.svg",
                R"(<svg viewBox="0 0 1 100000000"><rect width="1" height="100000000" fill="#f00"/></svg>)");
    Saves.Write("Art/Rope.svg",
                R"(<svg viewBox="0 0 100000000 1"><rect width="100000000" height="1" fill="#00f"/></svg>)");
    Show(
        R"(<Image size="40 40" image="Pole.QVT" fit="stretch"/><Image at="50 50" size="40 40" image="Rope.QVT" fit="stretch"/>)");

    EXPECT_THAT(Log, testing::IsEmpty());
    for (const int color : {0xff0000, 0x0000ff}) {
        const SDL_Rect filled = FindColor(color);
        EXPECT_EQ(filled.w, 80) << std::hex << color;
        EXPECT_EQ(filled.h, 80) << std::hex << color;
    }
}

TEST_F(PictureTest, ABitmapWiderThanTheLargestTextureIsRefusedBeforeItIsDecoded) {
    // A small file can stand for a picture that fills the memory once it is decoded.
    std::filesystem::create_directories(Saves.Path / "Art");
    // One picture on each side of the bound. The green value makes the accepted one yellow and
    // leaves the refused one red, so the screenshot tells which was drawn.
    for (const auto& [name, width, green] : {std::tuple{"Edge", 4096, 255}, std::tuple{"Wide", 4097, 0}}) {
        const Surface bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, 2, 24, SDL_PIXELFORMAT_RGB24));
        SDL_FillRect(bitmap.get(), nullptr, SDL_MapRGB(bitmap->format, 255, green, 0));
        const std::string file = name + std::string(".png");
        ASSERT_EQ(IMG_SavePNG(bitmap.get(), (Saves.Path / "Art" / file).c_str()), 0);
    }
    Show(R"(<Image size="40 40" image="Edge.QVT" fit="stretch"/>
            <Image at="50 50" size="40 40" image="Wide.QVT" fit="stretch"/>)");

    EXPECT_THAT(Log, ElementsAre(HasSubstr("Wide.png is larger than 4096 pixels")));
    EXPECT_EQ(FindColor(0xffff00).w, 80);
    EXPECT_EQ(FindColor(0xff0000).w, 0);
}

TEST_F(PictureTest, AHostilePictureIsDrawnOrRefusedInOneLineAndTheRestIsShown) {
    // A gradient far out of range, a viewBox with markup in it, and one given twice with two different shapes.
    const std::pair<std::string_view, std::string_view> pictures[] = {
        {"Sky", R"(<svg viewBox="0 0 1 7"><linearGradient id="sky" x1="1e300"><stop /></linearGradient>)"
                R"(<rect width="6" height="7" fill="url(sky"/></svg>)"},
        {"Tall", R"(<svg viewBox="0 0 .4 1e8<e>"></svg>)"},
        {"Twice", R"(<svg viewBox="0 0 60 32" viewBox="0 0 1 6366"></svg>)"},
    };
    // The flag stands apart from the others, which share the box in the corner. `FindColor` looks
    // at the whole screen, so a width of 40 below also says that none of them left red or blue
    // elsewhere.
    std::string items = R"(<Image at="150 50" size="40 40" image="Flag.QVT"/>)";
    for (const auto& [name, contents] : pictures) {
        Saves.Write("Art/" + std::string(name) + ".svg", contents);
        items += R"(<Image size="40 40" fit="cover" image=")" + std::string(name) + R"(.QVT"/>)";
    }
    Saves.Write("Art/Flag.svg", RedAndBlue);
    Show(items);

    // "Sky" and "Tall" have to pass without a line; a complaint about either would make the list
    // too long.
    EXPECT_THAT(Log, ElementsAre(AllOf(HasSubstr("Twice.svg"), HasSubstr("viewBox twice"))));
    EXPECT_EQ(FindColor(0xff0000).w, 40);
    EXPECT_EQ(FindColor(0x0000ff).w, 40);
}

TEST_F(PictureTest, APicturePastTheBoundsOfDrawingTimeIsRefusedBeforeItIsDrawn) {
    // The length of the bare wrapping sets the size of the two large cases. With 4 + 3 characters
    // for the comment's marks, taking off 7 makes a file of exactly 2^20 bytes, and taking off 6
    // makes it one byte larger.
    const auto picture = [](const std::string& shapes) {
        return R"(<svg viewBox="0 0 2 1"><rect width="1" height="1" fill="#f00"/>)" + shapes + "</svg>";
    };
    const auto repeated = [](std::string_view text, int times) {
        std::string repeats;
        for (int time = 0; time < times; ++time)
            repeats += text;
        return repeats;
    };
    const auto nested = [&](int depth) { return repeated("<g>", depth) + repeated("</g>", depth); };
    // 99 circles make 990 dashes and 101 make 1010. Exactly 1000 is not tried, since there the
    // rounding of pi could decide.
    const std::string circle = R"(<circle r="10" stroke-width="1" stroke-dasharray="3.14159265358979"/>)";
    // "M0 0" holds two of the numbers. With 3994 here, four in the viewBox and the width and
    // height of the red shape, the sum is exactly 4000.
    const auto path = [&](int numbers) { return R"(<path d="M0 0)" + repeated(" 1", numbers - 2) + R"("/>)"; };
    // The first shape and the viewBox's four numbers are counted as well.
    const std::tuple<std::string, std::string, std::string_view> cases[] = {
        {"Shapes", picture(repeated("<circle/>", 249)), ""},
        {"MoreShapes", picture(repeated("<circle/>", 250)), "more than 250 shapes"},
        {"Numbers", picture(path(3994)), ""},
        {"MoreNumbers", picture(path(3995)), "more than 4000 numbers"},
        {"Deep", picture(nested(16)), ""},
        {"Deeper", picture(nested(17)), "nested more than 16 deep"},
        // Each circle's outline of 20 pi is cut into 10 dashes of pi and gaps of pi.
        {"Dashes", picture(repeated(circle, 99)), ""},
        {"MoreDashes", picture(repeated(circle, 101)), "more than 1000 dashes"},
        {"Large", picture("<!--" + std::string((1 << 20) - picture("").size() - 7, '-') + "-->"), ""},
        {"Larger", picture("<!--" + std::string((1 << 20) - picture("").size() - 6, '-') + "-->"),
         "larger than 1024 KB"},
        {"Torn", picture("<rect"), "no SVG"},
        {"Round", R"(<circle viewBox="0 0 1 1" r="1"/>)", "no SVG"},
        {"Shapeless", R"(<svg><rect width="1" height="1" fill="#f00"/></svg>)", "no size"},
    };
    std::string items;
    for (const auto& [name, contents, _] : cases) {
        Saves.Write("Art/" + name + ".svg", contents);
        items += R"(<Image size="40 40" image=")" + name + R"(.QVT"/>)";
    }
    Show(items);

    std::vector<testing::Matcher<const std::string&>> refusals;
    for (const auto& [name, _, reason] : cases)
        if (!reason.empty())
            refusals.push_back(AllOf(HasSubstr(name + ".svg is broken: "), HasSubstr(std::string(reason))));
    // The list has to match as a whole, so a refusal of a picture within the bounds fails too. The
    // order in which the pictures are reported is left open.
    EXPECT_THAT(Log, testing::UnorderedElementsAreArray(refusals));
    EXPECT_EQ(FindColor(0xff0000).w, 40) << "the pictures within the bounds";
}

TEST_F(PictureTest, OnlyThePicturesShapesAreDrawn) {
    // A red pixel in PNG, which a picture can hold inside itself.
    constexpr std::string_view RedPixel =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC";
    Saves.Write(
        "Art/Mixed.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 4 1">)"
        R"(<defs><rect id="red" width="1" height="1" fill="#f00"/></defs>)"
        R"(<rect x="1" width="1" height="1" fill="#00f"/><use xlink:href="#red"/>)"
        R"(<image x="2" width="1" height="1" xlink:href="data:image/png;base64,)" +
            std::string(RedPixel) +
            R"("/><text x="3" y="1" font-size="1" fill="#f00">H</text>)"
            R"(<clipPath id="c"><rect x="3" width="1" height="1" fill="#f00"/></clipPath>)"
            R"svg(<rect x="2" width="1" height="1" fill="#0f0" filter="opacity(0)"/>)svg"
            R"svg(<rect x="3" width="1" height="1" fill="#ff0" style="filter:opacity(0)"/></svg>)svg");
    Show(R"(<Image size="80 20" image="Mixed.QVT"/>)");

    EXPECT_THAT(Log, testing::IsEmpty());
    // The picture's four units are 160 pixels wide, 40 each, so the blue shape in the second unit
    // starts at x 40.
    const SDL_Rect blue = FindColor(0x0000ff);
    EXPECT_EQ(std::tuple(blue.x, blue.w, blue.h), std::tuple(40, 40, 40));
    // The `use` would put its red square in the first unit, where nothing else is drawn.
    EXPECT_EQ(FindColor(0xff0000).w, 0);
    // Filters are left out, also those of a style.
    EXPECT_EQ(FindColor(0x00ff00).x, 80);
    EXPECT_EQ(FindColor(0xffff00).x, 120);
}

TEST_F(PictureTest, ADashPatternThatCannotBeCountedIsDrawnSolidAndAHalfClearShapeShowsHalf) {
    // Dashes and gaps of half a unit would leave black at the middle of the first unit of each line.
    Saves.Write("Art/Lines.svg", R"(<svg viewBox="0 0 4 3">
        <line y1=".5" x2="4" y2=".5" stroke="#00f" stroke-dasharray=".5"/>
        <line y1="1.5" x2="4" y2="1.5" stroke="#f00" style="stroke-dasharray:.5"/>
        <rect y="2" width="4" height="1" fill="#fff" opacity=".5"/></svg>)");
    Show(R"(<Image size="80 60" image="Lines.QVT"/>)");

    // A unit is 40 pixels here, so x 30 is at 0.75, within the gap from 0.5 to 1 that the dashes
    // would leave. The second line gives its pattern in a style, which has to be treated alike.
    EXPECT_EQ(Pixel(30, 20), 0x0000ff);
    EXPECT_EQ(Pixel(30, 60), 0xff0000);
    // Half of white over black is about 0x80 in each channel; the 2 allows for rounding.
    for (const int shift : {0, 8, 16})
        EXPECT_NEAR(Pixel(30, 100) >> shift & 0xff, 0x80, 2) << shift;
}

TEST_F(PictureTest, EachAlignmentNamePutsTheTextAtItsPointOfTheBox) {
    // Each in a box of its own and in a colour of its own. No align is the same as "left".
    const std::tuple<std::optional<std::string>, float, float> alignments[] = {
        {"top-left", 0, 0}, {"top", 0.5f, 0},      {"top-right", 1, 0}, {"left", 0, 0.5f},      {"center", 0.5f, 0.5f},
        {"right", 1, 0.5f}, {"bottom-left", 0, 1}, {"bottom", 0.5f, 1}, {"bottom-right", 1, 1}, {std::nullopt, 0, 0.5f},
    };
    // Each cell needs a colour of its own, because `FindColor` is what tells the ten letters
    // apart.
    constexpr std::string_view Colors[] = {"ff0000", "00ff00", "0000ff", "ffff00", "ff00ff",
                                           "00ffff", "ffffff", "ff8000", "8000ff", "00ff80"};
    // Slightly more than a box of 62 x 22, so that the boxes do not touch. Three columns take 198
    // of the 200 units and four rows all 100.
    constexpr SDL_Point Spacing{66, 25};
    // Where the letter's pixels lie within its box of 124 x 44 pixels.
    const auto show = [&](bool byName) {
        std::string items;
        for (std::size_t cell = 0; cell < std::size(alignments); ++cell) {
            const auto& [name, x, y] = alignments[cell];
            // The cell without a name gives an empty string, for which the attribute is left out
            // altogether. By fractions it is written as 0 and 0.5, like "left".
            const std::string align = byName ? name.value_or("") : std::to_string(x) + ' ' + std::to_string(y);
            items += "<Text at='" + std::to_string(cell % 3 * Spacing.x) + ' ' + std::to_string(cell / 3 * Spacing.y) +
                     "' size='62 22' font='BodyBold' font-size='10' text='H' color='#" + std::string(Colors[cell]) +
                     (align.empty() ? "'" : "' align='" + align + "'") + "/>";
        }
        // `Show` pushes a menu each time, so the one from the call before has to go first.
        Host.Layouts.ClearMenuStack();
        Show(items);
        std::vector<SDL_Rect> inks;
        for (std::size_t cell = 0; cell < std::size(alignments); ++cell) {
            SDL_Rect ink = FindColor(std::stoi(std::string(Colors[cell]), nullptr, 16));
            // Takes off the place of the cell, two pixels to a unit, so that letters of different
            // cells can be compared. Cell 4 is in column 1 and row 1, so 132 and 50 are taken off.
            ink.x -= 2 * static_cast<int>(cell % 3 * Spacing.x);
            ink.y -= 2 * static_cast<int>(cell / 3 * Spacing.y);
            inks.push_back(ink);
        }
        return inks;
    };
    const std::vector<SDL_Rect> byName = show(true);
    const std::vector<SDL_Rect> byFractions = show(false);
    const SDL_Rect topLeft = byFractions[0];
    const SDL_Rect bottomRight = byFractions[8];
    // The way between these two corners is the room that the letter has to move in. Were it close
    // to 0, the comparisons below would hold even if alignment did nothing.
    EXPECT_GT(bottomRight.x - topLeft.x, 100);
    EXPECT_GT(bottomRight.y - topLeft.y, 20);
    for (std::size_t cell = 0; cell < std::size(alignments); ++cell) {
        const auto& [name, x, y] = alignments[cell];
        SCOPED_TRACE(name.value_or("no align"));
        const SDL_Rect& ink = byName[cell];
        EXPECT_GT(ink.w, 5) << "one letter";
        // The fraction divides the free room and not the box: at 0.5 the letter is halfway between
        // its two outermost places, which centres it.
        EXPECT_NEAR(ink.x, topLeft.x + (bottomRight.x - topLeft.x) * x, 1);
        EXPECT_NEAR(ink.y, topLeft.y + (bottomRight.y - topLeft.y) * y, 1);
        EXPECT_EQ(std::tuple(ink.x, ink.y, ink.w, ink.h),
                  std::tuple(byFractions[cell].x, byFractions[cell].y, byFractions[cell].w, byFractions[cell].h));
    }
}

TEST_F(PictureTest, TextStaysInItsBoxAndWhatIsMissingIsReportedOnce) {
    Saves.Write("Art/Torn.png", "no picture");
    Show(R"(<Text size="100 40" align="center" font="Title" text="HHHHHHHH" color="#ff0000"/>
            <Text at="100 0" size="60 100" font="BodyBold" wrap="true" align="top-left" text="HHH HHH" color="#00ff00"/>
            <Text at="0 50" size="100 40" font="BodyBold" color-codes="true" text="^3H" color="#ffff00"/>
            <Image image="Gone.QVT"/><Image image="Torn.QVT"/><Text font="Unknown" text="x"/>)");
    // Draws the same menu a second time, so that anything reported per frame would appear in `Log`
    // twice.
    TakeScreenshot();

    const SDL_Rect shrunk = FindColor(0xff0000);
    // At most the 200 pixels of its box, but more than 160, so the text is made smaller only as
    // far as it must be.
    EXPECT_THAT(shrunk.w, testing::AllOf(testing::Gt(160), testing::Le(200)));
    EXPECT_NEAR(shrunk.x + shrunk.w / 2, 100, 3);
    EXPECT_NEAR(shrunk.y + shrunk.h / 2, 40, 1);
    const SDL_Rect wrapped = FindColor(0x00ff00);
    EXPECT_LE(wrapped.x + wrapped.w, 320);
    EXPECT_GT(wrapped.h, 80) << "two lines at full size";
    // "^3" turns the letter from the layout's ffff00 to ffd900 and is not drawn itself, or the
    // text would be wider than one letter.
    EXPECT_THAT(FindColor(0xffd900).w, testing::AllOf(testing::Gt(10), testing::Lt(30))) << "one amber letter";
    EXPECT_THAT(Log, ElementsAre(HasSubstr("Gone.QVT"), HasSubstr("Torn.png"), HasSubstr("Unknown")));
    EXPECT_THROW(Front.Screenshot(Saves.Path / "no folder" / "shot.png"), HostError);
}

} // namespace
} // namespace Korvane::Desktop
