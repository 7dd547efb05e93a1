/*
 * Paints the shared layers of a map into a drawing, back to front, so that later shapes cover
 * earlier ones. Shores, lakes and taxiways are thinned to suit the scale first, while aprons and
 * buildings keep every corner.
 */
#include "scenes/map_layers.h"

namespace zv {
namespace {

// The tolerance is 0.3 of a layout unit: where one unit shows 10 of the world's, detail under
// about 3 is dropped.
Outline coarse(const Outline& line, float unit) {
    return simplified(line, 0.3f * unit);
}

} // namespace

void drawShores(Drawing& map, const Landscape& landscape, const ShoreStyle& style, float unit) {
    // Pieces of land overlap, so every shore is drawn first and the land then covers those that lie inland.
    for (const Shore& land : landscape.land)
        map.stroke(coarse(land.outline, unit), style.lineWidth, style.line, true);
    for (const Shore& land : landscape.land)
        map.fill(coarse(land.outline, unit), style.land);
    // Lakes come after all the land, which would otherwise hide them.
    for (const Shore& lake : landscape.lakes) {
        map.stroke(coarse(lake.outline, unit), style.lineWidth, style.line, true);
        map.fill(coarse(lake.outline, unit), style.water);
    }
}

void drawPavement(Drawing& map, const Airfield& airfield, Colour pavement, Colour buildings, float unit) {
    for (const Apron& apron : airfield.aprons)
        map.fill(apron.outline, pavement);
    for (const Taxiway& taxiway : airfield.taxiways)
        map.stroke(coarse(taxiway.centreLine, unit), taxiway.width, pavement);
    for (const Building& building : airfield.buildings) {
        const auto corners = building.corners();
        map.fill({corners.begin(), corners.end()}, buildings);
    }
}

} // namespace zv
