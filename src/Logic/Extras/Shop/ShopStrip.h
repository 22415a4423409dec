#pragma once

#include "Logic/Extras/Shop/ShopButtons.h"
#include "Logic/Extras/Shop/ShopState.h"

namespace Korvane {

/// The row of tiles. One that is wider than the screen can be dragged; it glides on, and springs back from its ends.
/// Releasing a tile runs "menushop".
class ShopStrip {
public:
    ShopStrip(MenuScreen& screen, ShopState& state, ShopCommand run);

    /// Shows the items of the active category, with its selection and its scroll position.
    void Fill(const ShopItems& items);
    void Update(double elapsedTime);
    /// Moves the selection, wrapping round, and brings it into view.
    void Step(int direction);
    /// Whether a step in that direction would wrap round.
    bool IsAtEnd(int direction) const;

    /// Null when there are no tiles.
    ShopItem* GetSelectedItem() const;

    ItemList Tiles;

private:
    void AddTile(ShopItem& item);
    void ResetSwipe(std::optional<float> swipeX);
    void MouseClick();
    void MouseRelease();
    void MouseDeactivate() { SwipeHold = false; }
    void MoveTo(float x) const { Panel->SetPos({x, Panel->GetPos().Y}); }
    void FollowPointer();
    void Glide(double share);

    bool Scrolls() const;
    /// The strip's position is that of its middle. These are the ones that show its ends.
    float GetLeftLimit() const;
    float GetRightLimit() const { return ScreenWidth - GetLeftLimit(); }

    MenuScreen& Screen;
    ShopState& State;
    const ShopCommand Run;
    const ItemRef Panel;
    const float ScreenWidth;

    bool Swiping = false; ///< From a press until the motion is over.
    bool SwipeHold = false;
    Point PrevMousePos;
    float SwipeDeltaX = 0; ///< Leftwards, in a frame.
    float SwipeMoved = 0;  ///< To and fro, since the last press.
};

} // namespace Korvane
