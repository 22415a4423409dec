/*
 * Connects an entry's item to the pointer and to its list. `HandlePointer` turns a set of
 * responses into guarded handlers, which change the list's selection where asked and then run the
 * entry's own callback.
 */
#include "Logic/Menu/Elements/MenuElement.h"

#include "Logic/Menu/Elements/SelectionList.h"

namespace Korvane {

MenuElement::MenuElement(SelectionList& list, std::string_view templateFile) : List(list), Engine(list.Menu.Engine) {
    Item = Engine.Host.Layouts.MenuItem(templateFile);
    Panel = list.Panel;
    Enabled = true;
}

// A response of `None` registers nothing, so a handler already set on the area stays in place. The
// sliders rely on this to keep the wheel handler of their base class.
void MenuElement::HandlePointer(const ItemRef& area, const PointerResponses& responses) {
    // The callback is read when the event comes, so it may be set after construction.
    if (responses.Enter != Response::None)
        area->SetActivateFunc(WhileEnabled([=, this] { Respond(responses.Enter, OnActivate); }));
    if (responses.Leave != Response::None)
        area->SetDeactivateFunc(WhileEnabled([=, this] {
            // Does nothing if another entry has been selected meanwhile.
            if (responses.Leave == Response::Select)
                List.UnsetSelection(*this);
            Call(OnDeactivate);
        }));
    if (responses.Press != Response::None)
        area->SetClickedFunc(WhileEnabled([=, this](Point) { Respond(responses.Press, OnClicked); }));
    if (responses.Release != Response::None)
        area->SetReleasedFunc(WhileEnabled([=, this](Point) { Respond(responses.Release, OnReleased); }));
    if (responses.Wheel)
        area->SetScrollFunc(WhileEnabled([this](float wheel) { ReportScroll(wheel); }));
}

void MenuElement::ReportPointer() {
    using enum Response;
    HandlePointer(Item, {.Enter = Report, .Leave = Report, .Press = Report, .Release = Report});
}

void MenuElement::Respond(Response response, const Action& callback) {
    if (response == Response::Select)
        List.SetSelection(*this);
    Call(callback);
}

void MenuElement::Call(Action callback) {
    if (callback)
        callback();
}

void MenuElement::ReportScroll(float wheel) const {
    if (const auto callback = OnScroll)
        callback(Item, wheel);
}

void MenuElement::SetCaption(std::string_view key, std::initializer_list<ItemRef> children) const {
    const std::string text = Engine.Translate(key);
    for (const ItemRef& child : children)
        child->SetText(text);
}

// `WhileEnabled` asks this at each event, so disabling an entry needs no handler removed.
bool MenuElement::TakesInput() const {
    return Enabled && List.Menu.TakesInput();
}

} // namespace Korvane
