/*
 * Maps world positions to offsets from the centre of a map panel, and creates the marker items
 * that are placed there.
 */
#include "Logic/Menu/Elements/HUDMap.h"

namespace Korvane {
namespace {

/// Keeps a marker at the edge of the world on the map.
constexpr float MarkerSize = 32;

// With an extent of 100 and a map 232 long, an offset of 100 gives 100, and half a marker more
// reaches the edge at 116. A zero extent gives the centre instead of a division by zero.
float Project(float offset, float extent, float mapLength) {
    return extent == 0 ? 0 : offset / extent * (mapLength - MarkerSize) / 2;
}

} // namespace

Point MapProjection::ToMap(Vector position) const {
    const Vector offset = position - Center;
    // The map's vertical axis runs against world Z, hence the minus.
    return {Project(offset.X, Extents.X, Area.Width), -Project(offset.Z, Extents.Z, Area.Height)};
}

void HUDMapElement::SetMatrix(const Matrix34& matrix) const {
    SetPos(matrix.GetTranslation());
    Item->SetRotation(matrix);
}

HUDMap::HUDMap(LayoutService& layouts, ItemRef panel, const MapProjection& projection)
    : Layouts(layouts), Panel(std::move(panel)), Projection(projection) {
    Panel->SetSize(Projection.Area);
}

HUDMapElement HUDMap::AddElement(std::string_view templateFile, TextureRef image) {
    const ItemRef item = Layouts.MenuItem(templateFile);
    item->SetImage(std::move(image));
    Panel->AddItem(item);
    return {Projection, item};
}

} // namespace Korvane
