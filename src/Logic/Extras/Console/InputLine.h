#pragma once

#include <string>
#include <vector>

namespace Korvane {

/// The console's edit line and the lines entered before it, of which one is shown. The caret counts bytes.
/// A move or a removal that has nowhere to go does nothing.
class InputLine {
public:
    void Left();
    void Right();
    void Home() { CursorInput = 0; }
    void End() { CursorInput = Shown().size(); }
    void Older();
    void Newer();
    /// Changes the shown line itself, even in the history.
    void Delete() { Input[CurrentInput].erase(CursorInput, 1); }

    // These first take the shown line over into the edit line.
    void BeginEditing();
    void Insert(char character);
    void Backspace();
    /// Gives the line and begins an empty one. The history takes it unless it repeats the newest entry.
    std::string Enter();

    std::string WithCaret(char caret) const { return std::string(Shown()).insert(CursorInput, 1, caret); }

private:
    const std::string& Shown() const { return Input[CurrentInput]; }

    /// The history, oldest first, and then the edit line.
    std::vector<std::string> Input{""};
    std::size_t CurrentInput = 0;
    std::size_t CursorInput = 0;
};

} // namespace Korvane
