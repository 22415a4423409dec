/*
 * Runs a game one fixed step at a time under a test's control. `Run` starts script lines and calls
 * `Frames` until each is done; the pointer methods are built on both. What commands print gathers
 * in `Output`, which `Run` hands over and empties, while console lines pile up in `Log` until the
 * test clears them.
 */
#include "Support/TestGame.h"

#include "Logic/Utils/Formatting.h"
#include "Logic/Utils/Lists.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

Runtime::MachineOptions ToMachineOptions(const TestSetup& setup) {
    return {.Target = setup.Target,
            .SaveFolder = setup.Saves->Path,
            .SlowDevice = setup.SlowDevice,
            .SystemLanguage = setup.SystemLanguage};
}

} // namespace

TestGame::TestGame(const TestSetup& setup)
    : TestSetup(setup), GameSession(ToMachineOptions(setup), setup.Options),
      Runner(*this, [this](std::string_view line) { Output.append(line) += '\n'; }), Typed(*this) {
    // Attached before Boot, so that lines printed while the game starts reach `Log` too.
    Host.Console.AddReader(Reading.Guard([this](std::string_view line) { Log.emplace_back(line); }));
    Game.Boot(setup.QuickStart);
    Frames(1);
}

TestGame::~TestGame() {
    EXPECT_THAT(Log, testing::Not(testing::Contains(testing::StartsWith("Scheduler returned error"))));
}

std::string TestGame::Run(std::string_view commands) {
    const std::vector<std::string> lines = *Explode("\n", commands);
    for (const std::string& line : lines) {
        Runner.Start(line);
        // A command may need several frames, and the next line must not start before it is done.
        while (Runner.IsBusy())
            Frames(1);
    }
    return std::exchange(Output, {});
}

void TestGame::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The host steps first, so typed and scripted commands go on from the state after that
        // step.
        Host.Advance(Runtime::StepSeconds);
        Typed.Continue();
        Runner.Continue();
    }
}

void TestGame::PointAt(Point position) {
    Run("point " + ToText(position.X) + ' ' + ToText(position.Y));
}

void TestGame::ClickAt(Point position) {
    PointAt(position);
    Run("tap QVK_MOUSE0");
}

void TestGame::Drag(Point from, Point to) {
    PointAt(from);
    Run("hold QVK_MOUSE0");
    // Lets the game run with the button down at the first point before the pointer moves; the next
    // pair does the same before the release.
    Frames(2);
    PointAt(to);
    Frames(2);
    Run("release QVK_MOUSE0");
    Frames(2);
}

Point TestGame::Locate(std::string_view text) {
    Run("wait 2");
    if (const std::optional<Runtime::ItemView> item = Host.Layouts.FindText(text))
        return item->GetCentre();
    throw std::runtime_error("the text '" + std::string(text) + "' does not show");
}

std::vector<std::string> TestGame::RawKeys() const {
    std::vector<std::string> texts = Host.Layouts.VisibleTexts();
    std::erase_if(texts, [](const std::string& text) { return text.find('_') == text.npos; });
    return texts;
}

bool TestGame::Shows(std::string_view text) const {
    // The whole text must match, whereas CountPrinted also counts lines that merely contain it.
    return TableContains(Host.Layouts.VisibleTexts(), text);
}

int TestGame::CountPrinted(std::string_view text) const {
    return std::ranges::count_if(Log, [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::string_view TestGame::Screen() const {
    return Game.MenuSystem.ActiveMenu ? Game.MenuSystem.ActiveMenu->GetClassName() : "";
}

} // namespace Korvane::Testing
