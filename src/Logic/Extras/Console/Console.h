#pragma once

#include "Host/EntryPoints.h"
#include "Logic/Engine/Core.h"
#include "Logic/Extras/Console/InputLine.h"
#include "Logic/Menu/ItemList.h"

namespace Korvane {

/// The developer console: all that the host has printed, and a line for commands. While open it owns the keyboard.
class Console final : public ConsoleEvents {
public:
    /// `activeConsole` is where `Refresh` puts the successor.
    Console(Core& engine, Slot<Console>& activeConsole);

    void Activate() override;
    void Deactivate() override;
    void ActiveConsole_Output(std::string_view text) override { Output(text); }

    void ProcessChar(char character);
    /// Costs the same however many lines there are.
    void Output(std::string_view text);
    /// Drops the output. History and edit line stay.
    void Clear();
    /// A negative delta goes back to older lines.
    void ConsoleScroll(float delta);
    void ResetScroll();
    /// Puts a new, closed console in this one's place.
    void Refresh();

private:
    void ListenToKeys();
    void Execute(const std::string& line);
    void UpdateInputString();
    Thread Blink();

    Core& Engine;
    Slot<Console>& ActiveConsole;
    const OverlayRef Stack;
    const ItemRef Menu = Stack->GetRootPanel();
    const ItemRef Main = Menu->GetChild("Main");
    const ItemRef ItemsPanel = Main->GetChild("Items");
    const ItemRef ConsoleInput = Menu->GetChild("ConsoleInput");

    ItemList Items{Engine};
    float OutputHeight = 0;
    InputLine Input;

    /// While open: owns the key listeners and the caret's thread, and gives the keyboard back when it ends.
    std::optional<Scope> Opened;
    Scope Lifetime;
};

} // namespace Korvane
