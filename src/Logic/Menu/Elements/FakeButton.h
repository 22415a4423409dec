#pragma once

#include "Logic/Menu/Elements/SelectionList.h"

namespace Korvane::MenuElements {

/// An unseen entry that stands for a carousel. Its screen shows that it is selected, through `OnActivate` and
/// `OnDeactivate`.
class FakeButton : public MenuElement {
public:
    FakeButton(SelectionList& list, std::string_view templateFile, SelectionList* controlList = nullptr)
        : MenuElement(list, templateFile), ControlList(controlList) {}

    void Activate() override {
        if (Enabled)
            Call(OnActivate);
    }

    void Deactivate() override {
        if (Enabled)
            Call(OnDeactivate);
    }

    bool Left() override { return ControlList && ControlList->Prev(); }
    bool Right() override { return ControlList && ControlList->Next(); }
    void DelItem(int) override { TakeOffPanel(); }

    SelectionList* ControlList;
};

} // namespace Korvane::MenuElements
