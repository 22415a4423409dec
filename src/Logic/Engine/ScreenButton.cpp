#include "Logic/Engine/ScreenButton.h"

#include "Logic/Engine/Display.h"

namespace Korvane {
namespace {

void ShowMark(const HostServices& host, LayoutItem& panel, const ScreenButton& button) {
    const ItemRef mark = panel.AddItem(button.Template);
    mark->SetPosData(button.Place);
    mark->SetSize(button.Extent);
    if (!button.Name.empty())
        mark->GetChild("ItemName")->SetText(host.Texts.Translate(button.Name));
    mark->SetColor(button.Tint);
}

} // namespace

void SetScreenButtonMenu(const HostServices& host, LayoutItem& panel, const ScreenButton& button) {
    if (button.ShowScreenButton)
        ShowMark(host, panel, button);

    panel.SetSize(GetVirtualRT(host.Settings));
    const Size screen = panel.GetSize();
    const auto& [x, y, item, parent] = button.Place;
    const auto& [width, height] = button.Extent;
    const float left = x - width * item.X + screen.Width * parent.X;
    const float top = y - height * item.Y + screen.Height * parent.Y;
    host.Input.SetScreenButton(button.KeyName, {left, top, width, height});
}

} // namespace Korvane
