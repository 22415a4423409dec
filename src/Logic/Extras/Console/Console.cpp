/*
 * Runs the console overlay: characters typed go into the edit line, and printed text is stacked as
 * items in a panel that scrolls. Activate diverts the engine's character handler to this object
 * and starts the key listeners and the caret's blinking, all tied to one scope. Deactivate ends
 * that scope, which puts the earlier handler back. Whatever changes the edit line must be followed
 * by UpdateInputString, since the text on screen is a copy.
 */
#include "Logic/Extras/Console/Console.h"

#include "Logic/Menu/Support/ConsoleLine.h"

namespace Korvane {
namespace {

constexpr char Caret = '_';
constexpr double SecondsOfBlink = 0.5;
/// Where the output stands when its newest line shows.
constexpr float LowestScroll = -20;
constexpr float PageScroll = 120;

struct EditingKey {
    std::string_view Name;
    ListenerType Type;
    void (InputLine::*Edit)();
};

constexpr EditingKey EditingKeys[] = {
    {"QVK_LEFT", ListenerType::TimedDown, &InputLine::Left},
    {"QVK_RIGHT", ListenerType::TimedDown, &InputLine::Right},
    {"QVK_UP", ListenerType::TimedDown, &InputLine::Older},
    {"QVK_DOWN", ListenerType::TimedDown, &InputLine::Newer},
    {"QVK_HOME", ListenerType::Down, &InputLine::Home},
    {"QVK_END", ListenerType::Down, &InputLine::End},
    {"QVK_DELETE", ListenerType::TimedDown, &InputLine::Delete},
};

} // namespace

Console::Console(Core& engine, Slot<Console>& activeConsole)
    : Engine(engine), ActiveConsole(activeConsole), Stack(engine.Host.Layouts.CreateConsole("Console.qvMenu")) {
    UpdateInputString();
    ItemsPanel->Clear();
}

void Console::Activate() {
    // The earlier handler is kept in the closure below, so closing restores whatever was installed
    // before, not a fixed default.
    const auto processCharCopy = std::exchange(Engine.ProcessChar, [this](char typed) { ProcessChar(typed); });
    Engine.Host.Input.DisableKeyListeners();
    Opened.emplace().OnEnd([this, processCharCopy] {
        Engine.ProcessChar = processCharCopy;
        Engine.Host.Input.EnableKeyListeners();
    });
    ListenToKeys();
    Main->SetScrollFunc(Lifetime.Guard([this](float delta) { ConsoleScroll(delta); }));
    Engine.GameThread.Spawn(*Opened, [this] { return Blink(); });
}

void Console::Deactivate() {
    Opened.reset();
}

void Console::ListenToKeys() {
    for (const EditingKey& key : EditingKeys) {
        // Holding the key by reference is sound because EditingKeys is a constant that outlives
        // the listeners.
        Engine.Keys.AddKeyListeners(*Opened, {key.Name}, key.Type, [this, &key] {
            (Input.*key.Edit)();
            UpdateInputString();
        });
    }
    const auto scrollOn = [this](std::string_view key, float delta) {
        Engine.Keys.AddKeyListeners(*Opened, {key}, ListenerType::TimedDown, [this, delta] { ConsoleScroll(delta); });
    };
    scrollOn("QVK_PAGEUP", -PageScroll);
    scrollOn("QVK_PAGEDOWN", PageScroll);
}

void Console::ProcessChar(char character) {
    switch (character) {
    case '\t': Input.BeginEditing(); break;
    case '\b': Input.Backspace(); break;
    case '\r': Execute(Input.Enter()); break;
    default: Input.Insert(character);
    }
    UpdateInputString();
}

// The echo goes out before the command runs, so it precedes anything the command prints.
void Console::Execute(const std::string& line) {
    Engine.Print(line);
    Engine.Host.Console.ExecuteCommand(line);
}

void Console::UpdateInputString() {
    ConsoleInput->SetText(Input.WithCaret(Caret));
}

Thread Console::Blink() {
    while (true) {
        UpdateInputString();
        co_await Wait(SecondsOfBlink);
        // A space stands in for the caret, so the characters behind it keep their places in the
        // string.
        ConsoleInput->SetText(Input.WithCaret(' '));
        co_await Wait(SecondsOfBlink);
    }
}

void Console::Output(std::string_view text) {
    const auto& line =
        Items.AddItem(std::make_shared<ConsoleLine>(ItemsPanel, "Console_LineTemplate.qvMenu", text), text);
    // OutputHeight is the sum of the heights so far: after two lines of 20, the third goes to 40.
    // No earlier line has to be measured again.
    line.Item->SetPos({0, OutputHeight});
    OutputHeight += line.Item->GetSize().Height;
}

void Console::Clear() {
    ItemsPanel->Clear();
    // At once, not by retiring them: no code of a line can be running.
    Items.Items.clear();
    OutputHeight = 0;
    ResetScroll();
}

void Console::ConsoleScroll(float delta) {
    // From -20, a page up (delta -120) gives 100 and a page down returns to -20. A further page
    // down would give -140 and is held at -20. Upwards there is no limit.
    ItemsPanel->SetPos({0, std::max(ItemsPanel->GetPos().Y - delta, LowestScroll)});
}

void Console::ResetScroll() {
    ItemsPanel->SetPos({0, LowestScroll});
}

void Console::Refresh() {
    // Closing first hands the keyboard back before a successor exists. The assignment replaces
    // this console in its slot, so keep it last.
    Deactivate();
    ActiveConsole = std::make_shared<Console>(Engine, ActiveConsole);
}

} // namespace Korvane
