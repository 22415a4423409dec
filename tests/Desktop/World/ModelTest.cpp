/*
 * Writes small model files into a temporary folder, builds them with Model and checks the meshes
 * or the message of the HostError that refuses them. The tests cover the geometry of the shapes,
 * the order in which colours are settled, the place named in an error and the bounds on lines,
 * bytes, corners and placed shapes. Those bounds must take hold before the work is done, so some
 * cases also measure the memory used and the bytes read.
 */
#include "Desktop/World/Meshes/Model.h"

#include "Host/HostError.h"
#include "Runtime/Files/DataFolders.h"
#include "Runtime/Files/NativeFileSystem.h"
#include "Support/CountingFileSystem.h"
#include "Support/PeakMemory.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Korvane::Desktop {
namespace {

class ModelTest : public testing::Test {
protected:
    Mesh Build(const std::string& text, const ModelOptions& options = {}) const {
        Folder.Write("Test.qvm", "part Main\n" + text);
        return Model(Runtime::NativeFileSystem(Folder.Path), "Test.qvm", options)["Main"];
    }

    Testing::TempFolder Folder;
};

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    // Most volumes can be worked out by hand: the box is 1 * 2 * 3 = 6, doubled by mirror, and 6 *
    // 2 * 2 = 24 with a scale of 2 and a row of two. The tube is pi * 4, the ball 4/3 * pi * 6 and
    // the lathe a cone of pi * 4 * 3 / 3. Flat sides make the round shapes slightly smaller, which
    // the tolerance of 1% allows for.
    const std::pair<std::string, float> volumes[]{
        {"box #ffffff  5 6 7  1 2 3", 6},
        {"box #ffffff  5 6 7  1 2 3  mirror", 12},
        {"box #ffffff  5 6 7  1 2 3  scale=-2,1,1 yaw=30 row=2 step=0,9,0", 24},
        {"hull #ffffff  0 0 0 1 2  0 0 -3 1 2", 22.08F},
        {"tube #ffffff  0 0 0 1  4 0 0 1  sides=64", 12.57F},
        {"ball #ffffff  3 0 0  1 2 3  sides=64", 25.13F},
        {"lathe #ffffff  0 0  0 2  3 0  sides=64 flat", 12.57F},
    };
    for (const auto& [text, expected] : volumes) {
        const Mesh mesh = Build(text);
        float volume = 0;
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](std::size_t nth) { return mesh.Vertices[mesh.Indices[i + nth]].Position; };
            const Vector facing = (corner(1) - corner(0)).Cross(corner(2) - corner(0));
            // Adds the signed volume of the tetrahedron between the triangle and the origin. Over
            // a closed shape the sum is its volume. Triangles wound the wrong way, as an
            // uncorrected negative scale would leave them, make it negative.
            volume += corner(0).Dot(facing) / 6;
            ASSERT_GE(facing.Dot(mesh.Vertices[mesh.Indices[i]].Normal), -1e-5F) << text;
        }
        EXPECT_NEAR(volume, expected, expected / 100) << text;
    }
}

TEST_F(ModelTest, TheFirstColourGivenToANameHolds) {
    Folder.Write("Kit.qvm", "skin 1 body=#00ff00\nskin any body=#0000ff trim=body\nbox trim  0 0 0  1 1 1");
    const auto paintOf = [&](const ModelOptions& options) {
        return Build("skin 2 body=#ff0000 // its own\ninclude Kit.qvm", options).Vertices.at(0).Surface.Paint;
    };
    // Skin 0 passes over the lines for skins 2 and 1 and gets blue from "any". Skin 1 finds its
    // green first, skin 2 its red before the include, and a colour in the options comes ahead of
    // them all. The box is painted "trim", which follows "body" each time.
    EXPECT_EQ(paintOf({.Skin = 0}), Rgb(0x0000FF));
    EXPECT_EQ(paintOf({.Skin = 1}), Rgb(0x00FF00));
    EXPECT_EQ(paintOf({.Skin = 2}), Rgb(0xFF0000));
    EXPECT_EQ(paintOf({.Skin = 2, .Colors = {{"body", Rgb(0x123456)}}}), Rgb(0x123456));
}

TEST_F(ModelTest, AMistakeIsReportedWithItsFileAndLine) {
    for (const char* mistake :
         {"cone #ffffff 0 0 0", "box mauve  0 0 0  1 1 1", "box #ffffff  0 0 0  1 1", "tube #ffffff  0 0 0 1",
          "box #ffffff  0 0 0  1 1 1x", "use Missing", "box #ffffff  0 0 0  1 1 1  at=1,2", "include Test.qvm"})
        EXPECT_THAT([&] { Build(mistake); }, testing::ThrowsMessage<HostError>(testing::HasSubstr("Test.qvm:2: ")))
            << mistake;
}

TEST_F(ModelTest, AModelThatGrowsWithoutBoundIsAMistake) {
    // Five files of eight includes each, and a part used again and again.
    for (int file = 1; file <= 5; file++) {
        std::string includes;
        for (int line = 0; line < 8; line++)
            includes += "include Nest" + std::to_string(file + 1) + ".qvm\n";
        Folder.Write("Nest" + std::to_string(file) + ".qvm", includes);
    }
    // Eight includes in each of five files would open this one 8^5 = 32,768 times, so the bound of
    // 20,000 lines is passed while its only line is read.
    Folder.Write("Nest6.qvm", "// nothing\n");
    std::string uses = "part Plank\nbox #ffffff  0 0 0  1 1 1  ring=64 row=64 mirror\npart Main\n";
    for (int line = 0; line < 12; line++)
        uses += "use Plank\n";
    // Copies of nothing have no corners, but each took its time: 19,830 lines of them took a minute.
    std::string empties = "part Empty\npart Main\n";
    for (int line = 0; line < 19'830; line++)
        empties += "use Empty ring=64 row=64 step=1 mirror\n";

    const std::pair<std::string, std::string> cases[] = {
        {"include Nest1.qvm", "Nest6.qvm:1: more than 20000 lines in a model and its includes"},
        {uses, "Test.qvm:5: more than 250000 corners"},
        {empties, "Test.qvm:6: more than 20000 shapes placed"},
    };
    for (const auto& [text, problem] : cases)
        EXPECT_THAT([&] { Build(text); }, testing::ThrowsMessage<HostError>(testing::HasSubstr(problem))) << problem;
}

/// A path of that many points along Z, each given as `before`, the point's place along Z and `after`.
std::string Path(int points, std::string_view before, std::string_view after) {
    std::string path;
    for (int point = 0; point < points; point++)
        path.append(before).append(std::to_string(point)).append(after);
    return path;
}

TEST_F(ModelTest, AShapeOrAnIncludeThatWouldPassABoundIsRefusedBeforeItIsBuilt) {
    // Well under what each took before it was bounded, which was a hundred megabytes or more. Since only a new peak
    // counts, the cases go from the smallest to the largest.
    constexpr std::size_t MostMemory = 50 << 20;
    constexpr std::size_t MostRead = 2'000'000;
    Folder.Write("Long.qvm", "// " + std::string(100'000, '-') + "\n");
    // Ten includes of about 100,000 bytes are enough to pass the million; reading all 200 would
    // take 20 MB, far above MostRead.
    std::string includes;
    for (int line = 0; line < 200; line++)
        includes += "include Long.qvm\n";

    const std::pair<std::string, std::string> cases[] = {
        {"hull #ffffff " + Path(70'000, "0 0 ", " 1 1 ") + "sides=8", "Test.qvm:2: more than 250000 corners"},
        {"lathe #ffffff " + Path(100'000, "", " 1 ") + "sides=64", "Test.qvm:2: more than 250000 corners"},
        {"tube #ffffff " + Path(60'000, "0 0 ", " 1 ") + "sides=64 flat", "Test.qvm:2: more than 250000 corners"},
        {includes, "Long.qvm:1: more than 1000000 bytes in a model and its includes"},
        {"\n\n\nlathe #ffffff " + Path(150'000, "", " 1 "),
         "Test.qvm:5: more than 1000000 bytes in a model and its includes"},
    };
    for (const auto& [text, problem] : cases) {
        Folder.Write("Test.qvm", "part Main\n" + text);
        const Runtime::NativeFileSystem saved(Folder.Path);
        const Testing::CountingFileSystem files(saved);
        std::string refusal;
        const std::size_t memory = Testing::PeakMemoryGrowth([&] {
            try {
                Model(files, "Test.qvm", {});
            } catch (const HostError& error) {
                // Stays empty if nothing is thrown, and then fails the check for the problem
                // below.
                refusal = error.what();
            }
        });
        EXPECT_THAT(refusal, testing::AllOf(testing::HasSubstr(problem), testing::Not(testing::HasSubstr("\n"))))
            << problem;
        EXPECT_LT(memory, MostMemory) << problem;
        EXPECT_LT(files.BytesRead(), MostRead) << problem;
    }
}

TEST_F(ModelTest, ATubeIsAllowedAQuarterOfAMillionCorners) {
    // A smooth tube of 64 sides has 65 corners at each of its points and 64 at each end: 3,844 points come to 249,988.
    // The tube of 31,000 points took 290 MB in a race when it was allowed.
    EXPECT_GT(Build("tube #ffffff " + Path(3'844, "0 0 ", " 1 ") + "sides=64").Vertices.size(), 249'000U);
    // One more point is enough to pass the bound: 3,845 * 65 + 128 = 250,053.
    for (const int points : {3'845, 31'000})
        EXPECT_THAT([&] { Build("tube #ffffff " + Path(points, "0 0 ", " 1 ") + "sides=64"); },
                    testing::ThrowsMessage<HostError>(testing::HasSubstr("Test.qvm:2: more than 250000 corners")))
            << points;
}

TEST(ShippedModelTest, EveryShippedModelIsWithinTheBoundsAtEachDetail) {
    const Runtime::NativeFileSystem files(Runtime::AssetFolder());
    const Paints paint{{"body", Rgb(0xA60000)}, {"trim", Rgb(0x14110F)}};
    for (const std::string& name : files.List("Models")) {
        if (!name.starts_with("Parts")) {
            for (const Detail level : {Detail::Far, Detail::Near, Detail::Close})
                EXPECT_NO_THROW(Model(files, "Models/" + name, {.Level = level, .Colors = paint})) << name;
        }
    }
}

} // namespace
} // namespace Korvane::Desktop
