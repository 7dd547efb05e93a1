/// The rows and cells of the tables of records, which have a row for each airport.
#pragma once

#include "scenes/menus/page.h"
#include "state/enums.h"

namespace zv::menus {

/// Between a table's edge and its rows.
inline constexpr float rowMargin = 10;
inline constexpr Colour crashColour = Colour::hex(0xf0685a);

/// Every other one is shaded. `top` is that of the first.
Object& addTableRow(Object& table, std::size_t index, float top, float height);

/// A place in a row, counted from its left end.
inline Layout cell(float left, float width, float height = 30) {
    return {anchors::left, {left, 0}, {width, height}};
}

/// The airport's picture and name, at the left end.
void addAirportCell(Object& row, Airport airport);

} // namespace zv::menus
