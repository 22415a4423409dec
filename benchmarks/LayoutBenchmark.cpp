/*
 * Measures two costs of the menus: building the draw list, and drawing whole frames in which one
 * text changes. Each benchmark sets up its own scene outside the timed loop; the scene writes its
 * layouts into a temporary save folder, and the host that reads this folder pushes them as menus.
 */
#include "Desktop/Renderer.h"
#include "Runtime/Machine.h"
#include "Support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace Korvane {
namespace {

/// A full-screen picture under a column of buttons and a running clock.
struct MenuScene {
    MenuScene() {
        Saves.Write("Menu/Screen.qvMenu", R"(<Layout><Panel name="Main">
            <Image image="Textures\Loading\LoadingScreen1.QVT" fit="cover"/>
            <Text name="Clock" font="Digits" style="over-race" anchor="top-right" size="300 60"/></Panel></Layout>)");
        Saves.Write("Menu/Button.qvMenu", R"(<Layout size="420 56" style="plate" slant="14">
            <Text font="Button" text="Single race" at="32 0"/></Layout>)");
    }

    ItemRef Push(int buttons) {
        const ItemRef main = Host.Layouts.PushMenu("Screen")->GetChild("Main");
        // Buttons lie 80 units apart from 0 down, so the eighth is at 560 and the last of 10,000
        // at 799,920.
        for (int i = 0; i < buttons; ++i)
            main->AddItem("Button.qvMenu")->SetPos({60, 80.0f * i});
        return main;
    }

    Testing::TempFolder Saves;
    // Must stay below the folder: members are built in order, and this one takes the folder's
    // path.
    Runtime::Machine Host{{.SaveFolder = Saves.Path}};
};

void ListMenuOverHiddenOnes(benchmark::State& state) {
    MenuScene scene;
    // An argument of 100 puts 800 buttons under transparent menus; compared with 0, it shows what
    // the hidden menus add to a list.
    for (int i = 0; i < state.range(); ++i)
        scene.Push(8)->SetAlpha(0);
    scene.Push(8);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Host.Layouts.GetDrawList());
}
BENCHMARK(ListMenuOverHiddenOnes)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void ListLongColumn(benchmark::State& state) {
    MenuScene scene;
    scene.Push(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Host.Layouts.GetDrawList());
}
BENCHMARK(ListLongColumn)->Arg(10000)->Unit(benchmark::kMicrosecond);

void DrawMenu(benchmark::State& state) {
    MenuScene scene;
    const ItemRef clock = scene.Push(8)->GetChild("Clock");
    const Desktop::Display display;
    Desktop::Renderer renderer(scene.Host, display, {.Resolution = {1366, 768}});
    // One frame is drawn ahead of the timing, so that work which only a first frame needs is left
    // out.
    renderer.DrawGame();
    int frame = 0;
    for (auto _ : state) {
        clock->SetText(ToText(++frame / 60.0).substr(0, 6));
        renderer.DrawGame();
        // Waits until the frame is really drawn; otherwise the loop could time little more than
        // the queueing of commands.
        glFinish();
    }
}
BENCHMARK(DrawMenu)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Korvane
