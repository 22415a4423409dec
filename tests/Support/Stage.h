#pragma once

#include "Logic/Screens/FrameScreen.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {

/// A frame without entries, for a test to put its own on.
class Stage final : public FrameScreen {
public:
    static constexpr ScreenClass BareFrame{"GameModeSelect"};

    explicit Stage(ScreenContext& context) : FrameScreen(context, BareFrame, nullptr) {}

    using FrameScreen::Add;
    using FrameScreen::AddBackButton;
    using FrameScreen::AddButton;
    using FrameScreen::Confirm;
    using FrameScreen::EntryPanel;
    using FrameScreen::PassSidewaysKeysToSelection;
};

/// A game whose active screen is a `Stage`.
class StageTest : public testing::Test, public TestGame {
protected:
    using TestGame::Run;

    StageTest() {
        Host.Layouts.ClearMenuStack();
        Game.MenuSystem.ActiveMenu = std::make_shared<Stage>(Game.FrontEnd);
    }

    Stage& OnStage() const { return static_cast<Stage&>(*Game.MenuSystem.ActiveMenu.Get()); }
    NewItemList& List() const { return OnStage().Items; }
    ItemRef Panel() const { return OnStage().EntryPanel("Items"); }

    /// Adds an entry under those that are there.
    template <class Entry, class... Arguments>
    Entry& Add(EntryTemplate look, Arguments&&... arguments) {
        Entry& entry = OnStage().Add<Entry>("Items", look, std::forward<Arguments>(arguments)...);
        List().Format({.ItemAnchor = Anchors::TopLeft});
        return entry;
    }

    Runtime::ItemView ViewOf(const ListEntry& entry, std::string_view child) const {
        return View(entry.Item->GetChild(child));
    }

    /// The point so far along the item's width, at half its height.
    Point Along(const ItemRef& item, float share) const {
        const Runtime::ItemView view = View(item);
        return {view.Area.Left + view.Area.Width * share, view.GetCentre().Y};
    }
};

} // namespace Korvane::Testing
