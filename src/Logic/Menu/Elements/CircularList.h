#pragma once

#include "Logic/Menu/Elements/SelectionList.h"

namespace Korvane::MenuElements {

/// A list whose `Active` runs on without bounds: the selection is the entry at its remainder. Each activation has the
/// entries' formatters place them around it.
class CircularList : public SelectionList {
public:
    explicit CircularList(MenuScreen& menu, const KeyList& prevKeys = {}, const KeyList& nextKeys = {})
        : SelectionList(menu, prevKeys, nextKeys, SlowStagger) {}

    MenuElement* GetSelection() const override;

private:
    bool Step(int direction) override;
    void ArrangeAroundSelection() override;
};

} // namespace Korvane::MenuElements
