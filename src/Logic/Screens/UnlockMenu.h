#pragma once

#include "Logic/Game/GameContext.h"
#include "Logic/Screens/FrameScreen.h"

namespace Korvane {

/// Tells of one race or vehicle that has become available. The queued notices follow it, and then `NextMenu`.
class UnlockMenu final : public BasicScreen {
public:
    UnlockMenu(ScreenContext& context, const ScreenClass& nextMenu, UnlockNotice unlockedObject);

    /// Takes the first notice off the queue.
    static std::optional<UnlockNotice> TakeNotice(GameContext& game);
    /// Builds a notice into `ActiveMenu`.
    static void Open(ScreenContext& context, const ScreenClass& nextMenu, UnlockNotice unlockedObject);

    void Refresh() override { GiveWayTo(UnlockedObject); }
    void ShowMenu() override;
    void HideMenu() override;
    void ShowNextMenu();

private:
    void Announce(Mission& race);
    void Announce(const Car& car);
    void ArrangeFor3DS();
    Thread ChangeNotice(UnlockNotice next);
    void GiveWayTo(UnlockNotice notice);

    const ScreenClass& NextMenu;
    const UnlockNotice UnlockedObject;
    const ItemRef UnlockText = Child("UnlockText");
    const ItemRef ItemsPanel = Child("Items");
    NewItemList Items{*this};
};

} // namespace Korvane
