/*
 * Builds a race tile from a layout file, puts the given texture on it, and shows the selection by
 * colour alone: activating tints the frame and the glow, deactivating turns both invisible.
 */
#include "Logic/Menu/Support/MenuImage.h"

#include "Logic/Menu/Colors.h"

namespace Korvane {

MenuImage::MenuImage(const ItemRef& panel, std::string_view templateFile, TextureRef texture) {
    Item = panel->AddItem(templateFile);
    Selection = Item->GetChild("Selection");
    Selection_Glow = Item->GetChild("Selection_Glow");
    Item->GetChild("RaceImage")->SetImage(std::move(texture));
}

void MenuImage::Activate() {
    Selection->SetColor(Colors::White);
    Selection_Glow->SetColor(Colors::SelectedOrangeResults);
}

void MenuImage::Deactivate() {
    Selection->SetColor(Colors::Invisible);
    Selection_Glow->SetColor(Colors::Invisible);
}

} // namespace Korvane
