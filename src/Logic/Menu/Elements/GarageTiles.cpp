/*
 * Shows a vehicle or rider picture with a "new" badge that moves as the selection comes and goes.
 * The shared base places the badge and handles its movement, while the two derived tiles decide
 * what counts as new and which children take the picture.
 */
#include "Logic/Menu/Elements/GarageTiles.h"

#include "Logic/Menu/Looks.h"

namespace Korvane::MenuElements {
namespace {

// The badge's bottom right corner meets the parent's top right one, so it sits wholly above the
// parent until it drops in.
constexpr Placement AboveTheCorner{.Item = Anchors::BottomRight, .Parent = Anchors::TopRight};
constexpr Placement InTheCorner{.Item = Anchors::TopRight, .Parent = Anchors::TopRight};

} // namespace

GarageTile::GarageTile(SelectionList& list, std::string_view templateFile, bool isNew)
    : MenuElement(list, templateFile) {
    Item->SetColorFade(FadeMode::Steady, 8);
    Show(MessageNewImage, isNew);
    // Placed even when hidden, since `Activate` and `Deactivate` move the badge without asking
    // whether it shows.
    MessageNewImage->SetPosData(AboveTheCorner);
    ReportPointer();
}

void GarageTile::Activate() {
    MessageNewImage->SetPosDataTween(InTheCorner, {.Curve = EASE_OUT_BOUNCE});
}

void GarageTile::Deactivate() {
    MessageNewImage->SetPosDataTween(AboveTheCorner, {.Curve = EASE_LINEAR});
}

void GarageTile::ShowPicture(const TextureRef& picture, std::initializer_list<std::string_view> children) {
    if (!picture)
        return;
    for (const std::string_view name : children)
        Child(name)->SetImage(picture);
}

// A null car counts as new, as does one with a `DriveCount` of 0. The null test must come first to
// protect the read.
Car::Car(SelectionList& list, std::string_view templateFile, Korvane::Car* car)
    : GarageTile(list, templateFile, !car || car->DriveCount <= 0), Vehicle(car) {
    if (car)
        ShowPicture(car->Image, {"CarImage", "CarImageFlash"});
}

// Here only a null character counts as new.
Character::Character(SelectionList& list, std::string_view templateFile, Korvane::Character* character)
    : GarageTile(list, templateFile, !character), Rider(character) {
    if (character)
        ShowPicture(character->Image, {"CharacterImage", "CharacterImageFlash"});
}

} // namespace Korvane::MenuElements
