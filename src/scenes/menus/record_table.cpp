/*
 * Builds the shared parts of a table of records: rows stacked down from a given top, inset by the
 * margin on both sides, and the picture and name at a row's left end.
 */
#include "scenes/menus/record_table.h"

#include "scenes/menus/catalogue.h"

namespace zv::menus {

Object& addTableRow(Object& table, std::size_t index, float top, float height) {
    const float width = table.require<Rect>().size().x - 2 * rowMargin;
    return addFill(table, "Row", box(rowMargin, top + static_cast<float>(index) * height, width, height),
                   theme::ink.withAlpha(index % 2 == 0 ? 0.05f : 0), 8)
        .object();
}

void addAirportCell(Object& row, Airport airport) {
    addPicture(row, cell(6, 58, 40), pictures::thumbnail(pictures::of(airport)), 6);
    // Ends at 190, where a row's further cells can begin.
    theme::addLabel(
        row, "Name", cell(74, 116, 44), entryOf(airport).name,
        {.font = Font::bold, .size = 16, .align = anchors::left, .wrap = true, .lineSpacing = 1.1f});
}

} // namespace zv::menus
