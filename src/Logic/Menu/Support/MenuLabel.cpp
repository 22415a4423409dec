/*
 * Keeps one translated text in two children, the name and a copy for the flash. SetText fills
 * both, so that the flash matches the name. While the label is not Enabled, activating and
 * deactivating change nothing and it keeps its present look.
 */
#include "Logic/Menu/Support/MenuLabel.h"

#include "Logic/Engine/Core.h"
#include "Logic/Menu/Looks.h"

namespace Korvane {

MenuLabel::MenuLabel(Core& engine, const ItemRef& panel, std::string_view templateFile, std::string_view nameKey)
    : Engine(engine) {
    Panel = panel;
    Item = panel->AddItem(templateFile);
    NameItem = Item->GetChild("Name");
    NameItem2 = Item->GetChild("Name2");
    RestDimmed(Item);
    StartAs(NameItem, Colors::White, 10);
    StartAs(NameItem2, Colors::White, 4);
    MenuLabel::SetText(nameKey);
}

void MenuLabel::SetText(std::string_view key) {
    const std::string text = Engine.Translate(key);
    NameItem->SetText(text);
    NameItem2->SetText(text);
}

void MenuLabel::Activate(bool first) {
    if (!Enabled)
        return;
    if (first) {
        Item->SetColorImmediate(Colors::SelectDarkOrange);
        Show(NameItem);
        Hide(NameItem2);
        return;
    }
    Show(Item);
    Item->SetColor(Colors::SelectDarkOrange);
    // The copy is shown first and then sent to invisible, which leaves a brief flash.
    Show(NameItem2);
    NameItem2->SetColor(Colors::Invisible);
    NameItem->SetColor(Colors::White);
}

void MenuLabel::Deactivate() {
    if (!Enabled)
        return;
    Item->SetColor(Colors::Halfblack);
    NameItem->SetColor(Colors::Darkish);
    Hide(NameItem2);
}

} // namespace Korvane
