#pragma once

#include "Logic/Menu/ListEntry.h"
#include "Logic/Menu/MenuScreen.h"

namespace Korvane {

class SelectionList;

/// Places an entry's item: it is told the entry's position and that of the list's selection.
using EntryFormatter = std::function<void(const ItemRef& panel, const ItemRef& item, int position, int offset)>;

/// An entry of a `SelectionList`. Its item is made from a template, and the list attaches it to a panel.
class MenuElement : public ListEntry {
public:
    MenuElement(SelectionList& list, std::string_view templateFile);

    virtual void Enable() { Enabled = true; }
    virtual void Disable() { Enabled = false; }
    void SetEnabled(bool enabled) { enabled ? Enable() : Disable(); }
    /// Called when the list removes or replaces the entry.
    virtual void Destroy() {}

    /// Runs `OnClicked`, if it is set.
    void Click() const { Call(OnClicked); }
    /// Runs `OnReleased`, if it is set.
    void Release() const { Call(OnReleased); }

    Action OnActivate;
    Action OnDeactivate;
    Action OnClicked;
    Action OnReleased;
    std::function<void(const ItemRef& item, float wheel)> OnScroll;
    EntryFormatter FormatFunction;

protected:
    enum class Response {
        None,
        Report, ///< Runs the event's callback.
        Select, ///< First takes the list's selection; on leaving, gives it up.
    };

    struct PointerResponses {
        Response Enter = Response::Select;
        Response Leave = Response::None;
        Response Press = Response::Select;
        Response Release = Response::Select;
        bool Wheel = true;
    };

    /// Lets the pointer work the entry through `area`.
    void HandlePointer(const ItemRef& area, const PointerResponses& responses);
    /// Every event runs its callback, and none changes the selection.
    void ReportPointer();

    /// Wraps a handler so that it acts only while the entry lives, is enabled, and its screen takes input.
    template <class Handler>
    auto WhileEnabled(Handler handler) {
        return Lifetime.Guard([this, handler](auto... arguments) {
            if (TakesInput())
                handler(arguments...);
        });
    }

    /// Takes a copy, since a callback may replace itself.
    static void Call(Action callback);
    void ReportScroll(float wheel) const;
    ItemRef Child(std::string_view name) const { return Item->GetChild(name); }
    /// Gives the children the translation of the key.
    void SetCaption(std::string_view key, std::initializer_list<ItemRef> children) const;

    SelectionList& List;
    Core& Engine;
    Scope Lifetime;

private:
    bool TakesInput() const;
    void Respond(Response response, const Action& callback);
};

} // namespace Korvane
