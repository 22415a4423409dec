/*
 * Switches the effects and music volumes together and shows the result as one of two pictures. The
 * stored volume is read back after each write, so the picture follows the setting and not a flag
 * kept here. Selection and enabling only recolour the panel and the caption.
 */
#include "Logic/Menu/Elements/AudioSwitch.h"

#include "Logic/Menu/Looks.h"

namespace Korvane {

AudioSwitch::AudioSwitch(SelectionList& list, std::string_view templateFile, std::string_view nameKey)
    : MenuElement(list, templateFile) {
    SetCaption(nameKey, {NameItem, NameItemFlash});
    NameItem->SetColorImmediate(Colors::RestingName);
    HandlePointer(Item, {.Enter = Response::Report, .Leave = Response::Report});
}

void AudioSwitch::Activate() {
    // A disabled switch takes no highlight, which would replace the panel colour set by `Disable`.
    if (Enabled)
        StartAs(PanelBack, Colors::FlashRed, 1);
}

void AudioSwitch::Deactivate() {
    if (Enabled)
        FadeTo(PanelBack, Colors::DefaultColor, 5);
}

void AudioSwitch::Enable() {
    Enabled = true;
    PanelBack->SetColor({0, 0.5f, 1, 0.75f});
    NameItem->SetColor(Colors::White);
    NameItemFlash->SetColor(Colors::Invisibleblack);
}

void AudioSwitch::Disable() {
    Enabled = false;
    PanelBack->SetColor({1, 1, 1, 0.5f});
    for (const ItemRef& name : {NameItem, NameItemFlash})
        name->SetColor({1, 1, 1, 0.2f});
}

bool AudioSwitch::IsOn() const {
    // Effects do not count: with effects at 0.5 and music at 0 the switch is off, and `Toggle`
    // turns both on.
    return Engine.FocusMute.GetNumber("MusicVolume") != 0;
}

void AudioSwitch::ShowState(bool on) {
    Show(On, on);
    Show(Off, !on);
}

void AudioSwitch::SetVolumes(double effects, double music) {
    Engine.FocusMute.SetVolumes(effects, music);
    ShowState(IsOn());
}

} // namespace Korvane
