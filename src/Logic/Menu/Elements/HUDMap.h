#pragma once

#include "Host/LayoutService.h"

namespace Korvane {

/// How a part of the world lies on a map.
struct MapProjection {
    Size Area;
    Vector Center;
    Vector Extents; ///< Half the size of the part.

    /// From the middle of the map. The world's Z runs up the map.
    Point ToMap(Vector position) const;
};

/// A marker on a `HUDMap`.
class HUDMapElement {
public:
    HUDMapElement(const MapProjection& map, ItemRef item) : Item(std::move(item)), Map(map) {}

    void SetPos(Vector position) const { Item->SetPos(Map.ToMap(position)); }
    /// Also turns the marker.
    void SetMatrix(const Matrix34& matrix) const;

    ItemRef Item;

private:
    MapProjection Map;
};

/// A minimap: a panel on which markers stand for places in the world.
class HUDMap {
public:
    HUDMap(LayoutService& layouts, ItemRef panel, const MapProjection& projection);

    HUDMapElement AddElement(std::string_view templateFile, TextureRef image);
    void DelElement(const HUDMapElement& element) { Panel->DelItem(element.Item); }

private:
    LayoutService& Layouts;
    const ItemRef Panel;
    const MapProjection Projection;
};

} // namespace Korvane
