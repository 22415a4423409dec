/*
 * Checks that the parser refuses files which would swell far beyond their size, and still takes
 * large but harmless ones. Each test writes small or repetitive texts into a temporary Menu
 * folder, parses the theme and then a screen, and looks at the error, the memory or the result.
 * The last test holds the shipped layouts against the same bounds, so a bound set too low shows up
 * there.
 */
#include "Runtime/Layout/LayoutParser.h"

#include "Host/HostError.h"
#include "Runtime/Files/DataFolders.h"
#include "Runtime/Files/NativeFileSystem.h"
#include "Support/CountingFileSystem.h"
#include "Support/PeakMemory.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Korvane::Runtime {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Well under what the refused files took before they were bounded, which was hundreds of megabytes each.
constexpr std::size_t MostMemory = 50 << 20;
// Twice the 1000000 bytes a layout may have with its fragments, so the bound can be reached but
// the reading must stop soon after.
constexpr std::size_t MostRead = 2'000'000;

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int time = 0; time < times; time++)
        repeated += text;
    return repeated;
}

/// "s0" to "s9", each with twice the attributes of the one before: "s9" has 512.
std::string DoublingStyles() {
    std::string styles = "<Style name='s0' font='Big'/>";
    for (int step = 1; step <= 9; step++)
        styles += "<Style name='s" + std::to_string(step) + "' style='s" + std::to_string(step - 1) + " s" +
                  std::to_string(step - 1) + "'/>";
    return styles;
}

// One set of files that must be refused. Files maps names without their ending to texts; Blamed
// and Problem must both occur in the message.
struct Growth {
    std::string Name;
    std::map<std::string, std::string> Files;
    std::string Blamed;
    std::string Problem;
};

std::vector<Growth> Growths() {
    // Left open, so that each case can add its own styles before closing it.
    const std::string theme = "<Theme>" + DoublingStyles();
    std::map<std::string, std::string> fourfold{{"Screen", "<Layout><Include file='Grow1.qvMenu' p='x'/></Layout>"},
                                                {"Grow14", "<Fragment p=''><Text text='{p}'/></Fragment>"}};
    // Step n receives 4^(n-1) characters and fills in 4^n. Up to Grow8 that makes 87380 in all;
    // Grow9 alone would add 262144, which is why it gets the blame.
    for (int step = 1; step < 14; step++)
        fourfold["Grow" + std::to_string(step)] =
            "<Fragment p=''><Include file='Grow" + std::to_string(step + 1) + ".qvMenu' p='{p}{p}{p}{p}'/></Fragment>";
    std::string longStyles;
    // Each has 512 + 256 = 768 attributes, within the 1000 a single style may have, so it is their
    // sum that must be refused; 14 of them already make 10752.
    for (int style = 0; style < 5'000; style++)
        longStyles += "<Style name='long" + std::to_string(style) + "' style='s9 s8'/>";

    // The bounds are passed early: two s9 make 1024 attributes in a style, twenty make 10240 on an
    // item, and ten copies of the long fragment exceed a million bytes. Carried out in full, 4000
    // times s9 would be 2048000 attributes.
    return {
        {"a style that names a long style again and again",
         {{"Theme", theme + "<Style name='big' style='" + Repeated("s9 ", 4'000) + "'/></Theme>"}},
         "Theme.qvMenu, line 1",
         "more than 1000 attributes with the styles it names"},
        {"an item that does",
         {{"Theme", theme + "</Theme>"},
          {"Screen", "<Layout><Panel style='" + Repeated("s9 ", 4'000) + "'/></Layout>"}},
         "Screen.qvMenu, line 1",
         "more than 10000 attributes from styles"},
        {"a theme of many long styles",
         {{"Theme", theme + longStyles + "</Theme>"}},
         "Theme.qvMenu, line 1",
         "more than 10000 attributes in the styles"},
        {"a parameter passed on four times over at each step", fourfold, "Grow9.qvMenu, line 1",
         "more than 100000 characters filled in for parameters"},
        {"a long fragment included again and again",
         {{"Big", "<Fragment><!--" + std::string(100'000, '-') + "--><Panel/></Fragment>"},
          {"Screen", "<Layout>" + Repeated("<Include file='Big.qvMenu'/>", 2'000) + "</Layout>"}},
         "Big.qvMenu: ",
         "more than 1000000 bytes with the fragments"},
    };
}

TEST(LayoutParserTest, FilesThatWouldGrowPastABoundAreRefusedBeforeTheyGrow) {
    for (const Growth& growth : Growths()) {
        const Testing::TempFolder folder;
        for (const auto& [name, text] : growth.Files)
            folder.Write("Menu/" + name + ".qvMenu", text);
        const NativeFileSystem saved(folder.Path);
        const Testing::CountingFileSystem files(saved);

        std::string problem;
        const std::size_t memory = Testing::PeakMemoryGrowth([&] {
            try {
                // The theme is an argument and so is parsed first. The cases with a faulty theme
                // have no Screen file and rely on that.
                ParseLayout(files, ParseTheme(files), "Screen.qvMenu");
            } catch (const HostError& error) {
                // Caught inside the measured function, so that the measurement still returns. If
                // nothing is thrown the text stays empty and the check below fails.
                problem = error.what();
            }
        });
        EXPECT_THAT(problem, AllOf(HasSubstr(growth.Blamed), HasSubstr(growth.Problem), Not(HasSubstr("\n"))))
            << growth.Name;
        EXPECT_LT(memory, MostMemory) << growth.Name;
        EXPECT_LT(files.BytesRead(), MostRead) << growth.Name;
    }
}

/// Parses "Screen.qvMenu" among the files given, each named without its ending.
LayoutTemplate ParseAmong(const std::map<std::string, std::string>& texts) {
    const Testing::TempFolder folder;
    for (const auto& [name, text] : texts)
        folder.Write("Menu/" + name + ".qvMenu", text);
    const NativeFileSystem files(folder.Path);
    // The folder and file system are locals, so the template must hold all it needs by itself.
    return ParseLayout(files, ParseTheme(files), "Screen.qvMenu");
}

TEST(LayoutParserTest, AColourMayCarryAnyNumberOfOpacities) {
    const std::string opaque = "#000000" + Repeated("/1", 100'000);
    // Opacities multiply. A hundred thousand times 1 changes nothing, so the first fill ends at
    // 0.5 and the second, through the named colour, at 0.5 * 0.5 = 0.25.
    const LayoutTemplate layout =
        ParseAmong({{"Theme", "<Theme><Color name='deep' value='" + opaque + "'/></Theme>"},
                    {"Screen", "<Layout><Panel fill='" + opaque + "/0.5 deep/0.5/0.5'/></Layout>"}});
    EXPECT_THAT(layout.Root.Children.at(0).Plate.Fill,
                testing::ElementsAre(Color{0, 0, 0, 0.5F}, Color{0, 0, 0, 0.25F}));
}

TEST(LayoutParserTest, AValueItRefusesIsQuotedOnlyInPart) {
    // The game's console keeps each line whole, so half a megabyte of colour must not become as long a message.
    const std::string wrong(500'000, 'x');
    EXPECT_THAT(
        [&] {
            ParseAmong({{"Screen", "<Layout><Panel fill='" + wrong + "'/></Layout>"}});
        },
        testing::ThrowsMessage<HostError>(
            AllOf(HasSubstr("\"xxxxxxxxxx"), HasSubstr("...\" is not a colour"), testing::SizeIs(testing::Lt(200)))));
}

TEST(LayoutParserTest, TheItemsOfAnIncludeFindTheirSlotsAtOnce) {
    // A megabyte in all. When each item looked through the whole fragment for its slot, this ran past the suite's
    // time limit.
    const std::map<std::string, std::string> files{
        {"Screen", "<Layout><Include file='Fragments\\A.qvMenu'>" + Repeated("<a/>", 124'000) + "</Include></Layout>"},
        {"Fragments/A", "<Fragment>" + Repeated("<a/>", 124'000) + "<Slot/></Fragment>"}};
    // <a/> is not an element that layouts know, so the parse ends in this error; what matters is
    // that it gets there in time. Twice 496000 bytes of items stay just under the bound of
    // 1000000, which would otherwise stop it sooner.
    EXPECT_THAT([&] { ParseAmong(files); },
                testing::ThrowsMessage<HostError>(HasSubstr("Menu\\Fragments\\A.qvMenu, line 1: expected <Panel>")));
}

TEST(LayoutParserTest, EveryShippedLayoutIsWithinTheBounds) {
    const NativeFileSystem files(AssetFolder());
    // Parsed once and shared by all the layouts.
    const Theme theme = ParseTheme(files);
    for (const std::string& name : files.List("Menu")) {
        // Files without a <Layout are skipped, since fragments and the theme cannot be parsed as
        // screens.
        if (name.ends_with(".qvMenu") && files.Read("Menu/" + name)->find("<Layout") != std::string::npos) {
            EXPECT_NO_THROW(ParseLayout(files, theme, name)) << name;
        }
    }
}

} // namespace
} // namespace Korvane::Runtime
