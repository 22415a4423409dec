#pragma once

#include "Logic/Game/Character.h"
#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane::MenuElements {

/// A cell of the vehicle or the rider carousel. Its "new" badge drops into the corner while it is selected.
class GarageTile : public MenuElement {
public:
    void Activate() override;
    void Deactivate() override;

protected:
    GarageTile(SelectionList& list, std::string_view templateFile, bool isNew);

    /// Without a picture the children keep that of the template.
    void ShowPicture(const TextureRef& picture, std::initializer_list<std::string_view> children);

private:
    const ItemRef MessageNewImage = Child("MessageNew");
};

class Car : public GarageTile {
public:
    Car(SelectionList& list, std::string_view templateFile, Korvane::Car* car);

    Korvane::Car* const Vehicle;
};

class Character : public GarageTile {
public:
    Character(SelectionList& list, std::string_view templateFile, Korvane::Character* character);

    Korvane::Character* const Rider;
};

} // namespace Korvane::MenuElements
