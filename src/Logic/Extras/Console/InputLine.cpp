/*
 * Moves the caret and edits text on a list that is never empty between calls and whose last
 * element is the edit line.
 */
#include "Logic/Extras/Console/InputLine.h"

#include <utility>

namespace Korvane {

void InputLine::Left() {
    if (CursorInput > 0)
        --CursorInput;
}

void InputLine::Right() {
    if (CursorInput < Shown().size())
        ++CursorInput;
}

void InputLine::Older() {
    if (CurrentInput == 0)
        return;
    --CurrentInput;
    End();
}

void InputLine::Newer() {
    if (CurrentInput + 1 == Input.size())
        return;
    ++CurrentInput;
    End();
}

void InputLine::BeginEditing() {
    // The text stays the same, so the caret's position remains valid.
    Input.back() = Shown();
    CurrentInput = Input.size() - 1;
}

void InputLine::Insert(char character) {
    BeginEditing();
    Input.back().insert(CursorInput++, 1, character);
}

void InputLine::Backspace() {
    BeginEditing();
    if (CursorInput > 0)
        Input.back().erase(--CursorInput, 1);
}

// With a history of "a", entering "a" again leaves one "a"; the new empty line then gets index 1,
// which CurrentInput already holds.
std::string InputLine::Enter() {
    BeginEditing();
    std::string entered = std::move(Input.back());
    Input.pop_back();
    if (Input.empty() || Input.back() != entered)
        Input.push_back(entered);
    CurrentInput = Input.size();
    CursorInput = 0;
    Input.emplace_back();
    return entered;
}

} // namespace Korvane
