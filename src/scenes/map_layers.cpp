#include "scenes/map_layers.h"

namespace zv {

void drawShores(Drawing& map, const Landscape& landscape, const ShoreStyle& style) {
    // Pieces of land overlap, so every shore is drawn first and the land then covers those that lie inland.
    for (const Shore& land : landscape.land)
        map.stroke(land.outline, style.lineWidth, style.line, true);
    for (const Shore& land : landscape.land)
        map.fill(land.outline, style.land);
    for (const Shore& lake : landscape.lakes) {
        map.stroke(lake.outline, style.lineWidth, style.line, true);
        map.fill(lake.outline, style.water);
    }
}

void drawPavement(Drawing& map, const Airfield& airfield, Colour pavement, Colour buildings) {
    for (const Apron& apron : airfield.aprons)
        map.fill(apron.outline, pavement);
    for (const Taxiway& taxiway : airfield.taxiways)
        map.stroke(taxiway.centreLine, taxiway.width, pavement);
    for (const Building& building : airfield.buildings) {
        const auto corners = building.corners();
        map.fill({corners.begin(), corners.end()}, buildings);
    }
}

} // namespace zv
