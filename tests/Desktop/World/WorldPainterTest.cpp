/*
 * Draws worlds into a small offscreen window and compares the pixels read back. The race tests
 * take a snapshot of a race under way and alter it or tint its picture; the showroom test keeps
 * its pictures in a set, where an equal one can't be added twice. The two tests at the end draw
 * nothing: one asks whether a menu covers the world, the other compares the image files of the
 * tracks.
 */
#include "Desktop/World/WorldPainter.h"

#include "Desktop/Window.h"
#include "Runtime/Machine.h"
#include "Runtime/World/TrackFile.h"
#include "Support/ScopedVariable.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

namespace Korvane::Desktop {
namespace {

using Pixel = std::array<std::uint8_t, 4>;
using Picture = std::vector<Pixel>;

constexpr Viewport View{.Width = 192, .Height = 108};

int CountChanges(const Picture& first, const Picture& second) {
    int changes = 0;
    for (std::size_t i = 0; i < first.size(); i++)
        changes += first[i] != second[i];
    return changes;
}

class WorldPainterTest : public testing::Test {
protected:
    // Clears what the last picture left, since each must depend on its own world alone. The rows
    // come back from the bottom up, which does not matter as pictures are only compared with each
    // other.
    Picture Draw(const Runtime::WorldSnapshot& world) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        Painter.Draw(world, Host.Video, View);
        Picture picture(View.Width * View.Height);
        glReadPixels(0, 0, View.Width, View.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return picture;
    }

    Runtime::WorldSnapshot StartRace() {
        const Testing::TestRider& rider = Scene.AddRider();
        Scene.Go();
        Scene.StartAutopilot(rider);
        Scene.Run(2);
        return Scene.World.GetSnapshot();
    }

    // Members are built in this order and destroyed in reverse. The variable has to be set before
    // Screen opens the video driver, Scene must have its folder before Host is given the path, and
    // the window stays until the Painter is gone.
    Testing::ScopedVariable Unseen{"SDL_VIDEODRIVER", "offscreen"};
    Testing::TestWorld Scene;
    Runtime::Machine Host{{.SaveFolder = Scene.Folder.Path}};
    Display Screen;
    Window Output{Screen, {.Resolution = {View.Width, View.Height}}};
    WorldPainter Painter{Scene.Files};
};

TEST_F(WorldPainterTest, EverythingInARaceShows) {
    Runtime::WorldSnapshot world = StartRace();
    const Matrix34 ahead = world.Vehicles[0].Body * MatrixIdentity.Translate({25, 0, -90});
    // The changes add up, each compared with the picture before it. The ones that read the first
    // rider or vehicle must come before those that clear the lists.
    const std::pair<const char*, std::function<void()>> changes[]{
        {"boost", [&] { world.Vehicles[0].Boosting = !world.Vehicles[0].Boosting; }},
        {"dust", [&] { world.Vehicles[0].Velocity = VectorZero; }},
        {"marker",
         [&] {
             world.Meshes.push_back({Runtime::MeshKind::CheckpointMarker, ahead});
         }},
        {"camera",
         [&] {
             world.Meshes.push_back({Runtime::MeshKind::PhotoCamera, ahead});
         }},
        {"flash", [&] { world.Effects.push_back({ahead}); }},
        {"line", [&] { Host.Video.DrawLine(ahead.Translation, world.Riders[0].Pose.Head.Translation, Rgb(0xFF00FF)); }},
        {"rider", [&] { world.Riders.clear(); }},
        {"vehicle", [&] { world.Vehicles.clear(); }},
    };
    Picture before = Draw(world);
    // The same world must give the same picture, or the counts below would prove nothing.
    ASSERT_EQ(CountChanges(before, Draw(world)), 0);
    for (const auto& [name, change] : changes) {
        change();
        const Picture after = Draw(world);
        EXPECT_GT(CountChanges(std::exchange(before, after), after), 10) << name;
    }
}

TEST_F(WorldPainterTest, TheShaderVariablesTurnTheWholeWorldGrey) {
    const Runtime::WorldSnapshot world = StartRace();
    const Picture normal = Draw(world);
    // The three weights add up to 1 before the 0.75, so together with 0.25 of the pixel's own
    // colour white stays white. A pixel of 200, 100, 0 has a grey of 86.3 and should get 50 + 86.3
    // = 136.3 as its red.
    const Vector weights = Vector{0.222F, 0.707F, 0.071F} * 0.75F;
    Host.Video.SetShaderVar("InvGreyValue", 0.25F);
    Host.Video.SetShaderVar("GreyScale", weights);
    const Picture photo = Draw(world);

    int wrong = 0;
    for (std::size_t i = 0; i < normal.size(); i++) {
        const float grey = weights.X * normal[i][0] + weights.Y * normal[i][1] + weights.Z * normal[i][2];
        wrong += std::abs(normal[i][0] * 0.25F + grey - photo[i][0]) > 4;
    }
    // What was brighter than white comes out a little off.
    EXPECT_LT(wrong, View.Width * View.Height / 100);
}

TEST_F(WorldPainterTest, EveryVehicleAndRiderLooksDifferentInTheShowroom) {
    Scene.World.Load("Empty");
    const GarageRef garage = Scene.World.Garage("Player1");
    Scene.World.TriggerTarget("Player1");
    std::set<Picture> pictures{Draw(Scene.World.GetSnapshot())};
    const auto expectNew = [&](const std::string& name) {
        EXPECT_TRUE(pictures.insert(Draw(Scene.World.GetSnapshot())).second) << name;
    };
    // Numbers 1 to 8 show Player01 with 0 to 7 as the second argument; 9 to 16 show Player02 to
    // Player09 with 1.
    for (int number = 1; number <= 16; number++) {
        garage->LoadCharacter("Characters\\Player0" + std::to_string(std::max(1, number - 7)),
                              number <= 8 ? number - 1 : 1);
        expectNew("rider " + std::to_string(number));
    }
    for (int number = 1; number <= 12; number++) {
        const std::string id = (number < 10 ? "KorvaneCar0" : "KorvaneCar") + std::to_string(number);
        garage->LoadCar(id, 0);
        expectNew(id);
    }
}

TEST(HiddenWorld, OnlyASolidPlateOverTheWholeScreenHidesIt) {
    const Testing::TempFolder saves;
    const std::pair<std::string, bool> panels[]{
        {R"(fill="#102030")", true},
        {R"(fill="#102030 #102030/0.9")", false},
        {R"(fill="#102030" size="100% 90%")", false},
        {R"(fill="#102030" slant="40")", false},
        {R"(image="Any.QVT")", false},
    };
    for (const auto& [attributes, hides] : panels) {
        saves.Write("Menu/Test.qvMenu", "<Layout><Image " + attributes + "/></Layout>");
        Runtime::Machine host({.SaveFolder = saves.Path});
        const ItemRef screen = host.Layouts.PushMenu("Test");
        EXPECT_EQ(HidesScreen(host.Layouts.GetDrawList(), host.Layouts.GetScreenSize()), hides) << attributes;
        // Even a solid plate lets the world through once its screen is faded.
        screen->SetAlpha(0.9F);
        EXPECT_FALSE(HidesScreen(host.Layouts.GetDrawList(), host.Layouts.GetScreenSize())) << attributes;
    }
}

TEST(RacePictures, EveryTrackHasOneOfItsOwn) {
    const Testing::TestWorld scene("Empty");
    std::set<std::string> pictures;
    for (const std::string& track : Runtime::ListTracks(scene.Files)) {
        // A missing picture becomes an empty string, which fails the PNG check under the name of
        // its track.
        const std::string picture = scene.Files.Read("Menu/Images/Races/" + track + "_MenuImage.png").value_or("");
        EXPECT_THAT(picture, testing::StartsWith("\x89PNG")) << track;
        EXPECT_TRUE(pictures.insert(picture).second) << track;
    }
}

} // namespace
} // namespace Korvane::Desktop
