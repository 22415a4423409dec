/*
 * Swaps a dot's two pictures: selection shows at once, while deselection fades the selected
 * picture out as the other returns.
 */
#include "Logic/Menu/Elements/Blob.h"

#include "Logic/Menu/Looks.h"

namespace Korvane::MenuElements {

void Blob::Activate() {
    Selected->SetColorImmediate({0.65f, 0, 0, 1});
    Hide(Unselected);
    Engine.Print("Activate blob");
}

void Blob::Deactivate() {
    FadeAway(Selected);
    Show(Unselected);
}

} // namespace Korvane::MenuElements
