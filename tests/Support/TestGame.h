#pragma once

#include "Apps/Session/CommandRunner.h"
#include "Apps/Session/GameSession.h"
#include "Apps/Session/TypedCommands.h"
#include "Support/TempFolder.h"

namespace Korvane::Testing {

struct TestSetup {
    Platform Target = Platform::Win32;
    /// For games that follow each other on one save folder. Its files also override the shipped assets.
    std::shared_ptr<TempFolder> Saves = std::make_shared<TempFolder>();
    GameOptions Options;
    std::optional<std::string> QuickStart;
    bool SlowDevice = false;
    std::string SystemLanguage = "English";
};

/// The real game on the real headless host, started and with its first scene standing.
/// A thread that fails, unless the test has cleared that from `Log`, fails the test.
class TestGame : private TestSetup, public GameSession {
public:
    explicit TestGame(const TestSetup& setup = {});
    ~TestGame();

    /// Carries out script commands, one a line, and returns what they printed. Throws when one fails.
    std::string Run(std::string_view commands);
    void Frames(int count);

    void PointAt(Point position);
    void ClickAt(Point position);
    /// Presses at one point, moves to the other, and lets go there.
    void Drag(Point from, Point to);
    /// These two wait for the entries to fly in, and throw when the text does not show then.
    void PointAt(std::string_view text) { PointAt(Locate(text)); }
    void Click(std::string_view text) { ClickAt(Locate(text)); }
    /// How the item of that name looks in the frontmost layout that has one.
    Runtime::ItemView View(std::string_view name) const { return View(Host.Layouts.FindItem(name)); }
    Runtime::ItemView View(const ItemRef& item) const { return Host.Layouts.Inspect(item); }

    /// Whether a player can read exactly this text now.
    bool Shows(std::string_view text) const;
    /// The visible texts that look like translation keys: those with an underscore in them.
    std::vector<std::string> RawKeys() const;
    /// How many console lines contain the text.
    int CountPrinted(std::string_view text) const;
    std::string Setting(std::string_view name) const { return Host.Settings.GetVar(name); }
    /// The class of the active screen, or the empty text.
    std::string_view Screen() const;

    using TestSetup::Saves;
    Core& Engine = Game.Engine;
    GameData& Data = Game.Data;
    std::vector<std::string> Log;

private:
    Point Locate(std::string_view text);

    std::string Output;
    CommandRunner Runner;
    TypedCommands Typed;
    Scope Reading;
};

} // namespace Korvane::Testing
