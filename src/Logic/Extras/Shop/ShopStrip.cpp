/*
 * Fills the shop's row of tiles and moves the panel that carries it. A press starts a swipe, and
 * Update then works on it frame by frame: the panel follows the pointer while it is held, springs
 * back from beyond a limit, or glides until it is slow enough to stop. The position is kept in the
 * active category's shelf, from which Fill restores it. A row of eight tiles or fewer does not
 * scroll and stays centred.
 */
#include "Logic/Extras/Shop/ShopStrip.h"

#include "Logic/Engine/Display.h"
#include "Logic/Extras/Shop/MenuShop.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

constexpr std::size_t TilesThatFit = 8;
constexpr float TileSpacing = 160;
constexpr float Margin = 50;
constexpr float LeastDrag = 10; ///< Anything shorter is a tap.
constexpr float LeastGlide = 1;
constexpr double SettlingRate = 7; ///< Per second.

} // namespace

ShopStrip::ShopStrip(MenuScreen& screen, ShopState& state, ShopCommand run)
    : Tiles(screen.Engine), Screen(screen), State(state), Run(std::move(run)), Panel(screen.Child("ShopItems")),
      ScreenWidth(GetVirtualRT(screen.Engine.Host.Settings).Width) {
    Screen.OnPointerPress(Panel, [this] { MouseClick(); });
    Screen.OnPointerRelease(Panel, [this] { MouseRelease(); });
    Screen.OnPointerLeave(Panel, [this] { MouseDeactivate(); });
}

void ShopStrip::Fill(const ShopItems& items) {
    Panel->Clear();
    Tiles.Clear();
    // A swipe ends with its category, or its travel would keep taps from selecting in the next.
    Swiping = SwipeHold = false;
    SwipeMoved = 0;
    if (items.empty())
        return;
    for (ShopItem* item : items)
        AddTile(*item);
    // FindSelection needs at least one item, which the return above ensures.
    Tiles.Active = State.FindSelection(items);
    Tiles.Format({.Direction = Alignment{}, .Gap = {TileSpacing, 0}});
    ResetSwipe(State.GetShelf().SwipeX);
}

void ShopStrip::AddTile(ShopItem& item) {
    const auto& tile = Tiles.AddItem(std::make_shared<MenuShop>(Panel, "Elements\\MenuShop.qvMenu", item), "menushop");
    Screen.OnPointerRelease(tile.Item, [this, &tile] {
        // The distance adds up both ways, so 6 to the right and 6 back make 12 and no tap. In a
        // row that does not scroll it stays 0, and each release selects.
        if (SwipeMoved < LeastDrag)
            Tiles.SetSelection(tile);
        Run("menushop");
    });
}

void ShopStrip::ResetSwipe(std::optional<float> swipeX) {
    MoveTo(Scrolls() ? swipeX.value_or(GetLeftLimit()) : ScreenWidth / 2);
}

void ShopStrip::MouseClick() {
    if (State.ActiveCategory->Holds == Goods::Bundles)
        return;
    Swiping = SwipeHold = true;
    PrevMousePos = Screen.Engine.Host.Input.MousePos();
    SwipeDeltaX = SwipeMoved = 0;
}

void ShopStrip::MouseRelease() {
    // The sound needs a press that began here and has not left the panel; the command runs either
    // way.
    if (std::exchange(SwipeHold, false))
        Screen.Engine.PlaySound("Clicked.wav");
    Run("ShopItems");
}

void ShopStrip::Update(double elapsedTime) {
    if (!Swiping || !Scrolls())
        return;
    // A long frame must not throw the strip past where it is going.
    const double share = std::min(elapsedTime * SettlingRate, 1.0);
    const float x = Panel->GetPos().X;
    // The right limit is the smaller one. A panel 2000 wide on a screen of 1280 may stand from 230
    // to 1050.
    const float withinLimits = ClampMinMax(x, GetRightLimit(), GetLeftLimit());
    if (SwipeHold) {
        FollowPointer();
    } else if (x != withinLimits) {
        MoveTo(Lerp(x, withinLimits, share));
        // Without this the old speed would carry on as a glide once the strip is back.
        SwipeDeltaX = 0;
    } else if (SwipeDeltaX != 0) {
        Glide(share);
    }
    State.GetShelf().SwipeX = Panel->GetPos().X;
}

void ShopStrip::FollowPointer() {
    const Point pointer = Screen.Engine.Host.Input.MousePos();
    // A pointer going from 500 to 480 gives 20, and the panel moves 20 to the left.
    SwipeDeltaX = std::exchange(PrevMousePos, pointer).X - pointer.X;
    SwipeMoved += std::abs(SwipeDeltaX);
    MoveTo(Panel->GetPos().X - SwipeDeltaX);
}

void ShopStrip::Glide(double share) {
    SwipeDeltaX = Lerp(SwipeDeltaX, 0.0f, share);
    Swiping = std::abs(SwipeDeltaX) >= LeastGlide;
    if (Swiping)
        MoveTo(Panel->GetPos().X - SwipeDeltaX);
}

void ShopStrip::Step(int direction) {
    direction < 0 ? Tiles.Prev() : Tiles.Next();
    if (!Scrolls())
        return;
    const ItemRef& tile = Tiles.GetSelectedItem()->Item;
    // Between these two positions the tile is wholly in view, so a panel already there stays put.
    // With the sizes 2000 and 1280, a tile 150 wide at 1600 allows -550 to 480.
    const float atLeftMargin = GetLeftLimit() - tile->GetPos().X;
    const float atRightMargin = atLeftMargin + ScreenWidth - 2 * Margin - tile->GetSize().Width;
    // Ends a glide, which would otherwise move the panel on from here in the next Update.
    Swiping = false;
    MoveTo(ClampMinMax(Panel->GetPos().X, atLeftMargin, atRightMargin));
    State.GetShelf().SwipeX = Panel->GetPos().X;
}

bool ShopStrip::IsAtEnd(int direction) const {
    return Tiles.Active + direction < 0 || Tiles.Active + direction >= std::ssize(Tiles.Items);
}

ShopItem* ShopStrip::GetSelectedItem() const {
    // The cast relies on AddTile, which adds MenuShop tiles.
    const auto* tile = static_cast<const MenuShop*>(Tiles.GetSelectedItem());
    return tile ? &tile->ShopItem : nullptr;
}

bool ShopStrip::Scrolls() const {
    return Tiles.Items.size() > TilesThatFit;
}

float ShopStrip::GetLeftLimit() const {
    return Panel->GetSize().Width / 2 + Margin;
}

} // namespace Korvane
